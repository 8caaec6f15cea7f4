#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/RefCounted.h"

namespace engine {
class Node;
class Sprite;
namespace ui {
class AtlasText;
class BitmapText;
class Button;
class ImageView;
class ScrollView;
class Text;
class TextInput;
}  // namespace ui
}  // namespace engine

class CSLoaderExButtonListener;

// Sees every node of a layout file as it loads (children before parents, never the root) and
// finishes it for the game: buttons get their touch-result listener and the pressed zoom, text
// shadows take the game's smaller offset, bitmap and atlas texts are laid out again, flipped
// sprites take their rectangle again. The loader has already divided the file's geometry by
// the content scale factor.
class CSLoaderExListener {
public:
    CSLoaderExListener();
    virtual float getContentScaleFactor() const { return contentScaleFactor_; }
    virtual ~CSLoaderExListener();

    virtual void callbackNodeLoad(engine::Node* node);
    virtual void callbackNode(engine::ui::Text* text);
    virtual void callbackNode(engine::ui::Button* button);
    virtual void callbackNode(engine::ui::ImageView* image);
    virtual void callbackNode(engine::ui::TextInput* input);
    virtual void callbackNode(engine::ui::ScrollView* view);
    virtual void callbackNode(engine::ui::BitmapText* text);
    virtual void callbackNode(engine::ui::AtlasText* text);
    virtual void callbackNode(engine::Sprite* sprite);

    // The listener made for a loaded button; null for a button that did not come from the file.
    CSLoaderExButtonListener* buttonListener(const engine::ui::Button* button) const;
    // The text a text widget had in the file ("" for a widget that did not come from it).
    bool loadedText(const engine::ui::Text* text, std::string& out) const;

private:
    struct ButtonEntry {
        engine::Handle<engine::ui::Button> button;  // kept, so that its callback never outlives us
        std::unique_ptr<CSLoaderExButtonListener> listener;
    };
    struct TextEntry {
        engine::Handle<engine::ui::Text> text;
        std::string loaded;
    };

    float contentScaleFactor_;
    std::map<const engine::ui::Button*, ButtonEntry> buttons_;
    std::map<const engine::ui::Text*, TextEntry> texts_;
};
