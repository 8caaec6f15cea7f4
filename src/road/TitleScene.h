#pragma once

#include <map>

#include "core/SceneBase.h"
#include "engine/RefCounted.h"

class CSPopup;
class FlashTitle;

// The first screen of the role-playing game, reached from inside the game (the home menu's title
// button, the retry popups' title buttons, the resource re-download popup). It starts the API
// client and the data coordinator afresh, waits for the maintenance date, plays the title
// animation and then offers its buttons: a returning player touches the screen, a new player
// accepts the terms or takes over an account. Starting runs the registration and the resource
// download; the start road then picks the next screen.
class TitleScene : public SceneBase {
public:
    static constexpr const char* kScreenName = "title";
    static constexpr const char* kTermsLayoutFile = "csb/basic/TermsOfServicePopup.csb";
    static constexpr const char* kTermsPage = "/tmp/index.php";
    static constexpr const char* kLogoImage = "image/UI/bg/00_base/basic_other03.png";
    static constexpr float kLogoScale = 0.4f;
    static constexpr float kFadeInSeconds = 0.5f;
    static constexpr int kFontSize = 16;

    enum ViewPopupType : int {
        kPopupNone = 0,
        kPopupMenu = 1,
        kPopupUpdate = 2,
        kPopupUpdateForce = 3,
        kPopupBan = 4,
        kPopupTakeover = 5,
        kPopupUnexpectedError = 6,
        kPopupStoryResume = 7,
        kPopupResourceReDownload = 8,
        kPopupTermsOfService = 9,
    };

    // creation
    static TitleScene* create();
    bool init() override;
    bool sceneLoadStateStart();

    // lifecycle
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void update(float dt) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // popups: each type is made once and reopened afterwards; null for a type without a popup
    CSPopup* showPopup(int type);
    CSPopup* createPopup(int type);
    int currentPopupType() const { return currentPopupType_; }

    void startDownload();
    // The start road's routing by the player's main tutorial step.
    static void gotoNextScene();

    // state
    FlashTitle* flashTitle() const { return flashTitle_; }
    bool isNewbie() const { return newbie_; }
    bool isStarted() const { return started_; }

private:
    // The intro is over: the buttons, the logo, the version and the caption.
    void onStartEnd();
    void addButton(engine::Node* button, std::function<void()> onTap);
    CSPopup* createTermsOfServicePopup();

    std::map<int, engine::Handle<CSPopup>> popups_;
    int currentPopupType_ = kPopupNone;
    bool newbie_ = false;
    FlashTitle* flashTitle_ = nullptr;  // a child
    bool started_ = false;
};
