#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/SceneBase.h"
#include "engine/Value.h"
#include "frame/Footer.h"

class CSLoaderEx;

// The hub of the role-playing game: one of five views over the base layout with the walking
// characters, the header and the footer that switches views. On its way in it sends the day's
// requests; once on screen it runs its start sequence one step a frame (login-bonus performance,
// friend-helper bonus, arena penalty, then the back key). In the first tutorial steps it hands
// the screen to the tutorial instead.
class HomeScene : public SceneBase {
public:
    enum ViewType : uint8_t { kViewRoom = 0, kViewCharacter = 1, kViewEquipment = 2, kViewMain = 3, kViewStore = 4 };

    // How often the player's three guest characters helped other players today, and the friend
    // points that earned.
    struct FriendBonus {
        unsigned unit1Count = 0;
        unsigned unit2Count = 0;
        unsigned unit3Count = 0;
        unsigned rewardPoint = 0;
    };

    static constexpr const char* kScreenName = "home";
    static constexpr const char* kBaseLayoutFile = "csb/home/00300_home_base_00.csb";
    static constexpr const char* kFriendBonusPopupFile = "csb/home/FriendBonusPopup.csb";
    static constexpr const char* kFloorNodePath = "//bese_specification_bg01_4_0";
    static constexpr const char* kUpdatePushIdPath = "/user/update_push_id.php";
    static constexpr const char* kLoginBonusPerformPath = "/login_bonus/perform.php";
    static constexpr const char* kHelperBonusPath = "/home/perform_helper_bonus.php";
    static constexpr const char* kBannerIniPath = "/home/get_banner_ini.php";
    static constexpr const char* kViewConfigPath = "/home/get_view_config.php";
    static constexpr int kLastTutorialStep = 6;
    static constexpr int kPopupZ = 20;
    static constexpr float kSlideDuration = 0.3f;
    // Start-sequence steps that have a name of their own.
    static constexpr int kStepReady = 9;
    static constexpr int kStepTutorial = 10;

    // creation: the entry of every other screen
    static engine::Scene* createScene(ViewType viewType);
    static HomeScene* create(ViewType viewType);
    bool initWith(ViewType viewType);
    HomeScene() = default;
    ~HomeScene() override;

    // the footer type of a view type (room 1, character 2, equipment 3, main 4, store 7)
    static Footer::Type footerTypeOf(int viewType);

    // loading: stays false, so the screen loads until the view-configuration reply clears it
    bool wait();

    // lifecycle
    void onEnter() override;
    void update(float dt) override;

    // views
    void attachCurrentView(int viewType);
    void transitionView(int viewType);
    void onPressedFooterButton(Footer::Type type);
    void openFriendBonusPopup();
    void onPushedRoomViewButton(engine::Node* button);
    void onPushedCharacterViewButton(engine::Node* button);
    void onPushedEquipmentViewButton(engine::Node* button);
    void onPushedMainViewButton(engine::Node* button);
    void onPushedStoreViewButton(engine::Node* button);

    // state
    int step() const { return _step; }
    int viewType() const { return _viewType; }
    int prevViewType() const { return _prevViewType; }
    engine::Node* view() const { return _view; }
    Footer* footer() const { return _footer; }
    const FriendBonus* friendBonus() const { return _friendBonus.get(); }
    int unreadCount() const { return _unreadCount; }
    int presentCount() const { return _presentCount; }
    bool isClearedMission() const { return _isClearedMission; }
    const std::string& bannerIni() const { return _bannerIni; }
    // The campaign text of a feature ("精錬", ...); empty when the reply had none.
    std::string campaignText(const std::string& key) const;
    // Forgets the date on which the helper bonus was last asked for, as a restart would.
    static void resetHelperBonusCheck() { _helperBonusCheckedDay.clear(); }

private:
    void sendDailyRequests();
    void onBackKey();
    void enterTutorial();
    void openBattleSkipPopup();
    // Pauses the screen's listeners, runs the resource check and then `next` when nothing had
    // to be fetched.
    void afterResourceCheck(std::function<void()> next);
    static void unknownTag();

    int _step = 0;
    bool _isBuilt = false;
    int _viewType = kViewMain;
    int _prevViewType = kViewMain;
    engine::Node* _view = nullptr;  // a child
    Footer* _footer = nullptr;      // a child
    engine::Handle<engine::Node> _loginBonusPlayer;
    std::string _bannerIni;
    std::unique_ptr<FriendBonus> _friendBonus;
    int _unreadCount = 0;
    int _presentCount = 0;
    engine::ValueMap _campaign;
    bool _isClearedMission = false;

    // The local date ("Ymd") on which the helper bonus was last asked for in this process.
    static std::string _helperBonusCheckedDay;
};
