#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Node.h"

namespace engine {
class ColorLayer;
class Event;
class Touch;
}
namespace qfn {
class EventListenerEscapeKey;
}
class CSLoaderEx;
class Footer;

// The menu button in the header and the panel it slides in: entries to the profile, serial codes,
// the login bonus, options, friends, help, support, other settings, the title, the story map,
// events and, when the apply flag is set, the present box; optionally with the screen dimmed
// behind it and the footer sliding up below it. The button's light pulses while friend requests
// are pending.
//
// The screens it opens stand above this library and are reached by their SceneFactory names; the
// start road's resource check, the quest state's story map and open events and the tutorial are
// services their libraries install here at launch. An entry whose target is not installed logs
// its name and does nothing.
class HomeMenu : public engine::Node {
public:
    static constexpr const char* kButtonLayoutFile = "csb/basic/00002_header_menu.csb";
    static constexpr const char* kPanelLayoutFile = "csb/home/00301_home_menu_00_layer.csb";
    // Active flags.
    static constexpr uint8_t kFlagDim = 1;
    static constexpr uint8_t kFlagFooter = 2;
    static constexpr float kSlideDuration = 0.3f;
    // Every opening and closing holds all input back this long.
    static constexpr float kInputBlockDuration = 0.4f;
    static constexpr float kFooterDrop = 100.0f;
    static constexpr uint8_t kDimOpacity = 204;
    // The last tutorial step during which opening the menu moves the tutorial on.
    static constexpr int kTutorialMenuStep = 5;

    // The entry buttons' tags, which the panel's layout gives them.
    enum ButtonTag {
        kTagProfile = 1416,
        kTagSerialCode = 1419,
        kTagLoginBonus = 1422,
        kTagOption = 1423,
        kTagSupport = 1425,
        kTagFriend = 1428,
        kTagHelp = 1429,
        kTagOther = 1434,
        kTagTitle = 1435,
        kTagStory = 94,
        kTagEvent = 95,
        kTagItem = 35,
    };

    // The resource check of the start road: runs `whenReady` once every resource is in place
    // (or switches to the download screen), with `host` the node it works on.
    using ResourceCheck = std::function<void(engine::Node* host, std::function<void()> whenReady)>;
    static void setResourceDownloadRequest(ResourceCheck check);
    // The tutorial's next step after the menu opened.
    static void setUpdateTutorialLayer(std::function<void()> update);
    // Whether an event is open now; without an answer none is.
    static void setOpenEventMode(std::function<bool()> query);
    // Resets the current quest and switches to the story map.
    static void setReplaceStoryScene(std::function<void()> route);

    // Whether the login bonus can still be taken today; the home screen writes it.
    static bool _isRunnableLoginBonus;

    // creation: null when the button layout does not load
    static HomeMenu* create();
    static HomeMenu* create(uint8_t activeFlags);
    bool initWithActiveFlag(uint8_t activeFlags);
    HomeMenu() = default;

    void setButtonEnable(bool enabled);
    void openView();
    // `followUp` (may be empty) runs once the input is back.
    void closeView(std::function<void()> followUp);

    // callbacks
    void onPushedMenuButton(engine::Node* sender);
    void onPushedMenuViewButton(engine::Node* sender);
    void onPressedFooterButton(int type);
    void update(float dt) override;
    void onExit() override;

    // When set, the menu button calls it with whether the menu is open, instead of opening or
    // closing the menu.
    std::function<void(bool)> _menuButtonOverride;

    // state
    bool isOpen() const { return open_; }
    bool isBusy() const { return busy_; }
    uint8_t activeFlags() const { return activeFlags_; }
    CSLoaderEx* buttonLayout() const { return buttonLayout_; }
    CSLoaderEx* panel() const { return panel_; }
    engine::ColorLayer* dimLayer() const { return dimLayer_; }
    Footer* footer() const { return footer_; }
    int lightOpacity() const { return lightOpacity_; }
    int pulsePhase() const { return pulsePhase_; }

private:
    struct Services {
        ResourceCheck resourceCheck;
        std::function<void()> updateTutorialLayer;
        std::function<bool()> openEventMode;
        std::function<void()> replaceStoryScene;
    };
    static Services& services();

    void addDimLayer();
    // The dim layer takes every press; a tap on it closes the menu as its button does.
    bool onDimTouchBegan(engine::Touch* touch, engine::Event* event);
    void onDimTouchEnded(engine::Touch* touch, engine::Event* event);
    void blockInput(std::function<void()> followUp);
    void releaseInput();
    // The menu takes no more taps while a screen change is on its way; the dim layer still
    // swallows them.
    void holdForSceneChange();
    void runResourceCheck(engine::Node* host, std::function<void()> whenReady);
    int pendingFriendRequests() const;

    bool open_ = false;
    uint8_t activeFlags_ = 0;
    CSLoaderEx* buttonLayout_ = nullptr;   // a child
    engine::ColorLayer* dimLayer_ = nullptr;  // a child while open
    CSLoaderEx* panel_ = nullptr;          // a child while open
    Footer* footer_ = nullptr;             // a child while open
    engine::Node* light_ = nullptr;        // a descendant, found on the first pulse
    float pulseTimer_ = 0;
    int lightOpacity_ = 0;
    int pulsePhase_ = 0;
    bool busy_ = false;
    // Openings and closings whose input block has not ended yet.
    int inputBlocks_ = 0;
};
