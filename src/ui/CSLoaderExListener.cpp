/*
 * Finishes widgets as a layout loads and remembers what later operations need. callbackNodeLoad
 * picks one handler by the node's kind: buttons get a touch listener, texts have their loaded
 * string recorded and their shadow redrawn, and some others are refreshed. Both maps are keyed by
 * widget pointer, and CSLoaderEx reads them back through buttonListener and loadedText.
 */
#include "ui/CSLoaderExListener.h"

#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/ui/AtlasText.h"
#include "engine/ui/BitmapText.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "ui/CSLoaderExButtonListener.h"

CSLoaderExListener::CSLoaderExListener() : contentScaleFactor_(engine::Director::shared().contentScaleFactor()) {}

CSLoaderExListener::~CSLoaderExListener() {
    // Takes the callbacks off the buttons while their listeners still exist; the map is destroyed
    // after this body. An entry whose handle is empty is skipped.
    for (auto& [key, entry] : buttons_) {
        if (entry.button) entry.button->setTouchEventCallback(nullptr);
    }
}

void CSLoaderExListener::callbackNodeLoad(engine::Node* node) {
    if (!node) return;
    // The order matters: list views are scroll views, and every widget kind is tested before
    // the plain sprite.
    if (auto* button = dynamic_cast<engine::ui::Button*>(node)) callbackNode(button);
    else if (auto* text = dynamic_cast<engine::ui::Text*>(node)) callbackNode(text);
    else if (auto* image = dynamic_cast<engine::ui::ImageView*>(node)) callbackNode(image);
    else if (auto* view = dynamic_cast<engine::ui::ScrollView*>(node)) callbackNode(view);
    else if (auto* bitmap = dynamic_cast<engine::ui::BitmapText*>(node)) callbackNode(bitmap);
    else if (auto* atlas = dynamic_cast<engine::ui::AtlasText*>(node)) callbackNode(atlas);
    else if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) callbackNode(sprite);
}

void CSLoaderExListener::callbackNode(engine::ui::Text* text) {
    // Recorded before the shadow check, so texts without a shadow are kept too.
    // setLabelStringFormatted uses this string as its format on each call.
    texts_[text] = TextEntry{engine::Handle<engine::ui::Text>(text), text->string()};
    if (!text->isShadowEnabled()) return;
    // The game draws layout shadows at a third of the file's offset (offset / (3 x factor));
    // the loader has divided by the factor already. Shadows are never blurred.
    const engine::Color4 color = text->shadowColor();
    // Colour and offset are copied out before the shadow is switched off. An offset of (6, -6)
    // becomes (2, -2).
    const engine::Size offset = text->shadowOffset();
    text->disableShadow();
    text->enableShadow(color, engine::Size(offset.width / 3, offset.height / 3), 0);
}

void CSLoaderExListener::callbackNode(engine::ui::Button* button) {
    button->setPressedActionEnabled(true);
    auto listener = std::make_unique<CSLoaderExButtonListener>();
    // The button is bound before the map takes ownership. Moving the unique_ptr leaves the
    // listener at the same address, so the binding holds.
    CSLoaderExButtonListener::setButtonListener(button, listener.get());
    buttons_[button] = ButtonEntry{engine::Handle<engine::ui::Button>(button), std::move(listener)};
}

// Nothing to do, but the match ends the chain in callbackNodeLoad, so later kinds are not tried.
void CSLoaderExListener::callbackNode(engine::ui::ImageView*) {}

void CSLoaderExListener::callbackNode(engine::ui::TextInput*) {}

void CSLoaderExListener::callbackNode(engine::ui::ScrollView*) {}

void CSLoaderExListener::callbackNode(engine::ui::BitmapText* text) {
    // A copy, since the next line empties the widget's own string. The text ends up as it was,
    // having been set anew.
    const std::string old = text->string();
    text->setString("");
    text->setString(old);
}

// The same clearing and resetting as for bitmap texts.
void CSLoaderExListener::callbackNode(engine::ui::AtlasText* text) {
    const std::string old = text->string();
    text->setString("");
    text->setString(old);
}

void CSLoaderExListener::callbackNode(engine::Sprite* sprite) {
    // Sprites without a flip keep the size they were loaded with.
    if (!sprite->isFlippedX() && !sprite->isFlippedY()) return;
    const engine::Size& size = sprite->contentSize();
    // The size is passed multiplied by the scale factor: with factor 2, 100 by 50 goes in as 200
    // by 100.
    sprite->setTextureRect(sprite->textureRect(), sprite->isTextureRectRotated(),
                           engine::Size(size.width * contentScaleFactor_, size.height * contentScaleFactor_));
}

// Null for a button that was not seen during loading. The map keeps ownership, so the pointer must
// not outlive this object.
CSLoaderExButtonListener* CSLoaderExListener::buttonListener(const engine::ui::Button* button) const {
    auto it = buttons_.find(button);
    return it == buttons_.end() ? nullptr : it->second.listener.get();
}

bool CSLoaderExListener::loadedText(const engine::ui::Text* text, std::string& out) const {
    auto it = texts_.find(text);
    // On false, out is left untouched and the caller supplies its own fallback.
    if (it == texts_.end()) return false;
    out = it->second.loaded;
    return true;
}
