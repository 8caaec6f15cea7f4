/*
 * Builds the choice layer from a "select" element, pairs captions with tags, and turns each
 * affordable choice into a button once the atlas is loaded. A push on a free choice reports its
 * tag at once; a priced one first sends a money request and waits for the reply, and a failure
 * opens the buttons again. Both ways end in choose(), which calls _selectedCallback and fades the
 * layer out. pushedButton_ marks a push in progress and chosen_ a finished choice; together they
 * keep a second push or a late reply from counting.
 */
#include "story/ConversationPlayerSelect.h"

#include <algorithm>
#include <new>

#include <tinyxml2.h>

#include "core/HttpClientEx.h"
#include "data/user/UserData.h"
#include "engine/Director.h"
#include "engine/Fade.h"
#include "engine/ImageMenuItem.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/RemoveFromParent.h"
#include "engine/Scale.h"
#include "engine/Series.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/TouchListener.h"
#include "lib/StrUtils.h"
#include "ui/EngineUtils.h"

namespace {

// The button frame from the atlas, or the image of that name when the atlas lacks it.
engine::Sprite* frameSprite() {
    if (engine::SpriteFrameCache::shared().frame(ConversationPlayerSelect::kButtonFrame)) {
        return engine::Sprite::createWithFrameName(ConversationPlayerSelect::kButtonFrame);
    }
    return engine::Sprite::create(ConversationPlayerSelect::kButtonFrame);
}

engine::Label* captionLabel(const std::string& caption) {
    return engine::Label::createTrueType(
        engine::TrueTypeConfig{ConversationPlayerSelect::kCaptionFont, ConversationPlayerSelect::kCaptionFontSize, 0},
        caption);
}

// Half the parent's content size is its middle in the parent's own coordinates, so the parent must
// have its size before this is called.
void placeAtCentre(engine::Node* child, engine::Node* parent) {
    const engine::Size size = parent->contentSize();
    child->setPosition(size.width * 0.5f, size.height * 0.5f);
    parent->addChild(child);
}

}  // namespace

ConversationPlayerSelect::Data* ConversationPlayerSelect::Data::create(std::string caption, std::string tag, int price) {
    auto* data = new (std::nothrow) Data(std::move(caption), std::move(tag), price);
    if (data) data->autorelease();
    return data;
}

ConversationPlayerSelect* ConversationPlayerSelect::create(const tinyxml2::XMLElement* element) {
    return engine::createObject<ConversationPlayerSelect>(element);
}

ConversationPlayerSelect::~ConversationPlayerSelect() {
    // The load callback captures this, so a load still pending must not outlive the layer. An id
    // of 0 means none is pending.
    if (atlasRequest_) engine::TextureCache::shared().cancelBackgroundLoad(atlasRequest_);
}

bool ConversationPlayerSelect::initWithXMLElement(const tinyxml2::XMLElement* element) {
    if (!element || !engine::ColorLayer::init(engine::Color4(0, 0, 0, 0))) return false;
    setName("ConversationPlayerSelect");

    const char* names = element->Attribute("name");
    const char* tags = element->Attribute("tag");
    // Without captions or tags there is nothing to choose (the layer then passes on).
    if (names && tags && *names && *tags) {
        const std::vector<std::string> captions = qfn::StrUtils::split(names, "/");
        const std::vector<std::string> tagList = qfn::StrUtils::split(tags, "/");
        // Captions and tags pair by position, and the shorter list decides: "Yes/No/Maybe" with
        // "a/b" gives two choices, and "Maybe" is dropped.
        const size_t count = std::min(captions.size(), tagList.size());
        for (size_t i = 0; i < count; ++i) {
            int price = 0;
            // The price is the "use" attribute of the child element named by the tag. A tag
            // without such an element, or an element without the attribute, gives a price of 0,
            // which is free.
            const tinyxml2::XMLElement* branch =
                tagList[i].empty() ? nullptr : element->FirstChildElement(tagList[i].c_str());
            if (branch) price = branch->IntAttribute("use", 0);
            choices_.push_back(Data::create(captions[i], tagList[i], price));
        }
    }

    // The conversation under the choice cannot be tapped.
    auto* touch = engine::TouchListener::createFor(this, &ConversationPlayerSelect::onTouchBegan);
    if (!touch) return false;
    touch->setSwallowsTouches(true);
    engine::Director::shared().eventDispatcher().addNodeListener(touch, this);

    if (engine::SpriteFrameCache::shared().isFileLoaded(kAtlas)) {
        addButton();
    } else {
        atlasRequest_ = engine::TextureCache::shared().loadInBackground(kAtlasImage, [this](engine::Texture* texture) {
            // Cleared first, as the load is over and the destructor has nothing left to cancel.
            atlasRequest_ = 0;
            engine::SpriteFrameCache::shared().addFramesFromFile(kAtlas, texture);
            addButton();
        });
    }
    return true;
}

// Claims every touch wherever it falls; with the swallowing set in initWithXMLElement() this keeps
// taps from the conversation below.
bool ConversationPlayerSelect::onTouchBegan(engine::Touch*, engine::Event*) { return true; }

void ConversationPlayerSelect::onEnter() {
    engine::ColorLayer::onEnter();
    // The layer was set up fully transparent, so the dimming grows from nothing to 128 of 255,
    // about half.
    runAction(engine::Fade::to(kFadeSeconds, kDimOpacity));
}

// ---- the buttons ----

void ConversationPlayerSelect::addButton() {
    const UserDataValueEx* record = UserData::getInstance()->getValue();
    // Without a user record the money counts as 0, and priced choices get no button.
    const int money = record ? record->getGameMoney() : 0;
    std::vector<engine::MenuItem*> items;
    for (const auto& choice : choices_) {
        // Having exactly the price is enough: at a price of 100, 100 shows the button and 99 does
        // not.
        if (choice->getPrice() != 0 && money < choice->getPrice()) continue;
        engine::ImageMenuItem* button = createButton(choice->getCaption());
        if (!button) continue;
        button->setCallback([this](engine::MenuItem* sender) { onPushedButton(sender); });
        // Left-out choices make button and choice indexes differ, so the button carries its own
        // choice, which choiceOf() reads back.
        button->setUserObject(choice.get());
        button->setScale(0);
        button->runAction(engine::Scale::to(kButtonSeconds, 1));
        buttons_.push_back(button);
        items.push_back(button);
    }
    if (items.empty()) {
        // Nothing can be chosen: the walk passes on as after a tag without a branch. Reported at
        // the next frame, once the player has set the callback and added the layer.
        scheduleOnce([this](float) { choose(""); }, 0, "nothing-to-choose");
        return;
    }
    engine::Menu* menu = engine::Menu::createWithItems(items);
    menu->setName("menu");
    menu->alignItemsVertically(kButtonSpacing);
    menu->setPosition(contentSize().width * 0.5f, contentSize().height * 0.6f);
    addChild(menu);
}

engine::ImageMenuItem* ConversationPlayerSelect::createButton(const std::string& caption) {
    // Normal: a black copy of the frame under the frame raised by a few points, a shadow.
    engine::Sprite* shadow = frameSprite();
    engine::Sprite* face = frameSprite();
    engine::Label* faceCaption = captionLabel(caption);
    // Selected: the frame and its caption in grey.
    engine::Sprite* selected = frameSprite();
    engine::Label* selectedCaption = captionLabel(caption);
    // One missing piece gives up the whole button, and addButton() then leaves that choice out.
    if (!shadow || !face || !faceCaption || !selected || !selectedCaption) return nullptr;

    shadow->setColor(engine::Color3::black());
    placeAtCentre(face, shadow);
    // Moves the face up from the centre by 4 points: on a frame 40 high it goes from 20 to 24, and
    // the black copy shows below it.
    face->setPositionY(face->positionY() + kShadowRaise);
    faceCaption->setName("caption");
    placeAtCentre(faceCaption, face);

    selected->setColor(EngineUtils::kGrayScale);
    selectedCaption->setColor(EngineUtils::kGrayScale);
    placeAtCentre(selectedCaption, selected);
    return engine::ImageMenuItem::createWithNodes(shadow, selected);
}

const ConversationPlayerSelect::Data* ConversationPlayerSelect::choiceOf(const engine::MenuItem* button) const {
    return button ? dynamic_cast<const Data*>(button->userObject()) : nullptr;
}

void ConversationPlayerSelect::setButtonsEnabled(bool enabled) {
    for (engine::ImageMenuItem* button : buttons_) button->setEnabled(enabled);
}

void ConversationPlayerSelect::onPushedButton(engine::MenuItem* sender) {
    const Data* choice = choiceOf(sender);
    // Drops a push that comes after the choice is made or while a money request is still out;
    // otherwise a second tap could send a second payment.
    if (!choice || chosen_ || pushedButton_) return;
    pushedButton_ = dynamic_cast<engine::ImageMenuItem*>(sender);
    const bool priced = choice->getPrice() != 0;
    setButtonsEnabled(false);
    for (engine::ImageMenuItem* button : buttons_) {
        // A priced choice keeps its button until the server has taken the money.
        if (priced && button == pushedButton_) continue;
        // The button may still be growing from addButton(); that action is stopped so that it does
        // not work against the shrinking.
        button->stopAllActions();
        button->runAction(engine::Scale::to(kButtonSeconds, 0));
    }
    if (!priced) {
        choose(choice->getTag());
        return;
    }
    engine::ValueMap params;
    params["game_money"] = engine::Value(choice->getPrice());
    // The layer stays alive until the reply; it only acts on it while it is still shown.
    engine::Handle<ConversationPlayerSelect> keep(this);
    const bool sent = HttpClientEx::getInstance()->sendPost(
        kUseGameMoneyPath, params, [keep](engine::ValueMap& reply) { keep->onReceiveUseGameMoneyRequest(reply); },
        nullptr, false, "", [keep] { keep->onUseGameMoneyFailed(); });
    // When the request could not be sent, the buttons are opened again right here.
    if (!sent) onUseGameMoneyFailed();
}

void ConversationPlayerSelect::onReceiveUseGameMoneyRequest(engine::ValueMap& reply) {
    // The handle in the request keeps the layer alive, so a reply can arrive after it has left the
    // stage; such a reply is ignored.
    if (!parent() || chosen_ || !pushedButton_) return;
    if (!EngineUtils::checkValueMap(reply, "game_money", engine::Value::Type::Int)) {
        HttpClientEx::getInstance()->reportUnexpectedReply(kUseGameMoneyPath);
        onUseGameMoneyFailed();
        return;
    }
    // The money is stored before choose(), so the callback already finds the new figure.
    UserData::getInstance()->setGameMoney(reply, "game_money");
    pushedButton_->stopAllActions();
    pushedButton_->runAction(engine::Scale::to(kButtonSeconds, 0));
    const Data* choice = choiceOf(pushedButton_);
    choose(choice ? choice->getTag() : std::string());
}

void ConversationPlayerSelect::onUseGameMoneyFailed() {
    if (!parent() || chosen_) return;
    // Cleared so that onPushedButton() accepts a push again. The callback is not called: the
    // conversation goes on waiting for a choice.
    pushedButton_ = nullptr;
    for (engine::ImageMenuItem* button : buttons_) {
        button->stopAllActions();
        button->runAction(engine::Scale::to(kButtonSeconds, 1));
    }
    setButtonsEnabled(true);
}

void ConversationPlayerSelect::choose(const std::string& tag) {
    if (chosen_) return;
    // Set before the callback runs, so a call that comes back into this layer cannot report a
    // second time.
    chosen_ = true;
    // The callback may take the layer off the stage. The handle keeps it alive for the fade below,
    // and with it the choices, one of which may own the tag passed in.
    engine::Handle<ConversationPlayerSelect> keep(this);
    if (_selectedCallback) {
        // Called through a copy, so the callback may replace or clear _selectedCallback without
        // destroying the function that is running.
        Callback callback = _selectedCallback;
        callback(tag);
    }
    runAction(engine::Series::create({engine::Fade::out(kFadeSeconds), engine::RemoveFromParent::create()}));
}
