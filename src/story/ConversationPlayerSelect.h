#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/RefCounted.h"
#include "engine/Scene.h"
#include "engine/Value.h"

namespace tinyxml2 {
class XMLElement;
}
namespace engine {
class Event;
class ImageMenuItem;
class Menu;
class MenuItem;
class Texture;
class Touch;
}  // namespace engine

// The choice layer of a conversation's "select": it dims the conversation, shows one button per
// choice and reports the chosen tag. A choice may cost game money: its button stays until the
// server has taken the money ("/user/game_money_use.php"), and the player's money is then the
// server's figure. A choice the player cannot afford gets no button; when no choice gets one
// (or the element names none), the layer reports an empty tag, which no branch has.
class ConversationPlayerSelect : public engine::ColorLayer {
public:
    // One choice: its caption, its tag (the branch it takes) and its price (0 = free).
    class Data : public engine::RefCounted {
    public:
        static Data* create(std::string caption, std::string tag, int price);
        Data(std::string caption, std::string tag, int price)
            : caption_(std::move(caption)), tag_(std::move(tag)), price_(price) {}
        const std::string& getCaption() const { return caption_; }
        const std::string& getTag() const { return tag_; }
        int getPrice() const { return price_; }

    private:
        std::string caption_;
        std::string tag_;
        int price_;
    };
    using Callback = std::function<void(const std::string& tag)>;

    static constexpr const char* kUseGameMoneyPath = "/user/game_money_use.php";
    static constexpr const char* kAtlas = "image/UI/00_base_3.plist";
    static constexpr const char* kAtlasImage = "image/UI/00_base_3.png";
    static constexpr const char* kButtonFrame = "image/UI/frame/00_base/frame03.png";
    static constexpr const char* kCaptionFont = "fonts/TT_Stick-B.ttf";
    static constexpr float kCaptionFontSize = 24;
    static constexpr float kShadowRaise = 4;
    static constexpr float kButtonSpacing = 80;
    static constexpr float kButtonSeconds = 0.1f;
    static constexpr float kFadeSeconds = 0.2f;
    static constexpr uint8_t kDimOpacity = 128;

    // creation: null without an element
    static ConversationPlayerSelect* create(const tinyxml2::XMLElement* element);
    bool initWithXMLElement(const tinyxml2::XMLElement* element);
    bool init(const tinyxml2::XMLElement* element) { return initWithXMLElement(element); }
    using engine::ColorLayer::init;
    ConversationPlayerSelect() = default;
    ~ConversationPlayerSelect() override;

    // Hears the chosen tag once; set by the player before the layer is shown.
    Callback _selectedCallback;

    // the buttons
    void addButton();
    engine::ImageMenuItem* createButton(const std::string& caption);
    void onPushedButton(engine::MenuItem* sender);
    void onReceiveUseGameMoneyRequest(engine::ValueMap& reply);

    // state
    const std::vector<engine::Handle<Data>>& getChoices() const { return choices_; }
    const std::vector<engine::ImageMenuItem*>& getButtons() const { return buttons_; }
    engine::ImageMenuItem* getPushedButton() const { return pushedButton_; }

    void onEnter() override;

private:
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    // The money request was given up (or its reply lacked the money): the choice is open again.
    void onUseGameMoneyFailed();
    // Reports the tag once, then fades out and goes.
    void choose(const std::string& tag);
    const Data* choiceOf(const engine::MenuItem* button) const;
    void setButtonsEnabled(bool enabled);

    std::vector<engine::Handle<Data>> choices_;
    std::vector<engine::ImageMenuItem*> buttons_;  // the menu's children
    engine::ImageMenuItem* pushedButton_ = nullptr;
    uint64_t atlasRequest_ = 0;
    bool chosen_ = false;
};
