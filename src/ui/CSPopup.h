#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "ui/CSLoaderEx.h"

namespace engine {
class Event;
class Touch;
class TouchListener;
namespace ui {
class Button;
}
}  // namespace engine
namespace qfn {
class EventListenerEscapeKey;
}

// The base of every popup: a layout whose panel drops in from above with an elastic bounce,
// whose buttons slide in from the right and become usable when they arrive, over a dark mask.
// While open it swallows every touch and hears the back key.
class CSPopup : public CSLoaderEx {
public:
    static constexpr float kFrameDuration = 0.5f;
    static constexpr float kButtonDuration = 0.3f;
    static constexpr float kDefaultPeriod = 0.9f;
    static constexpr float kMaskFadeDuration = 0.25f;
    static constexpr uint8_t kMaskOpacity = 204;
    static constexpr const char* kMaskImage = "image/popup_mask.png";
    static constexpr const char* kMaskName = "popup_mask_node";

    // creation: null when the layout does not load or has no panel of that path
    static CSPopup* create(const std::string& file, const std::string& panel, const std::vector<std::string>& buttons);
    bool init(const std::string& file, const std::string& panel, const std::vector<std::string>& buttons);
    CSPopup() = default;
    ~CSPopup() override;

    // showing
    virtual void open();
    virtual void close();
    // `followUp` runs when the panel has left.
    virtual void close(std::function<void()> followUp);
    bool isOpen() const { return open_; }

    // buttons
    // The button (short touch, common sound) and the back key close the popup.
    void setCloseButtonCallback(const std::string& path);
    // The button and the back key close the popup and then remove it from its parent.
    void setButtonAsRemoveAfterClose(const std::string& path);
    // The button's short touch switches the whole screen to the stone shop.
    void setStoneBuyButtonCallback(const std::string& path);
    // Screen changes belong to the screen layer above this library; it installs the switch to
    // the stone shop here at launch.
    static void setStoneShopRoute(std::function<void()> route);
    void callbackButton();
    void callbackClose();
    void callbackCloseButton(engine::Node* sender);
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);

    // state
    engine::Node* panel() const { return panel_; }
    const std::vector<engine::ui::Button*>& buttons() const { return buttons_; }
    engine::Node* mask() const { return childByName(kMaskName); }

    // The back key's action (empty: the key passes on to the screen).
    std::function<void()> _escapeKeyCallback;
    // Runs with the popup after every close.
    std::function<void(CSPopup*)> _closedCallback;

protected:
    // Closes, then runs the callback the member holds when the panel has left (the owner may set
    // it while the popup closes); an empty one only closes.
    void closeAndRun(const std::function<void()>* callback);
    // Moves the panel and the home its open and close animations start from and return to.
    void setPanelHomeX(float x);

private:
    struct Layout {
        engine::Vec2 position;
        engine::Size size;
        engine::Vec2 anchor;
    };
    static Layout layoutOf(const engine::Node* node);
    static std::function<void()>& stoneShopRoute();
    void setListenersEnabled(bool enabled);
    void addMask();

    engine::Node* panel_ = nullptr;
    std::vector<engine::ui::Button*> buttons_;
    Layout panelLayout_;
    engine::Size visibleSize_;
    engine::TouchListener* touchListener_ = nullptr;  // held by the dispatcher
    qfn::EventListenerEscapeKey* keyListener_ = nullptr;  // held by the dispatcher
    std::vector<Layout> buttonLayouts_;
    bool open_ = false;
};
