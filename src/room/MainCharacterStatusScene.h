#pragma once

#include "core/SceneBase.h"
#include "home/HomeSceneRoomView.h"
#include "popup/NoticeScreens.h"

class Header;
class MainCharacterStatusSceneLayer;
class PopUpMainCharacterForgetConf;
class PopUpMainCharacterStatusConf;
class PopUpMainCharacterStatusConfEnd;
class PopUpMainCharacterStatusReset;

// The main character's statuses: base value, avatar bonus and total of magic, chant and
// intelligence, the four worn avatars, and the unspent points. In power-up mode the player
// raises and lowers the statuses on screen and confirms them in one request; a forget takes back
// every spent point for a ticket or stones. Both wait for their reply under a cover and play
// their animation only on success; a request given up leaves the screen as it was before.
class MainCharacterStatusScene : public SceneBase {
public:
    static constexpr const char* kScreenName = HomeSceneRoomView::kMainStatusScreen;
    // The screens of the libraries above and beside, by name.
    static constexpr const char* kHomeScreen = "home";
    static constexpr const char* kAvatarWearScreen = NoticeScreens::kAvatarWear;

    static MainCharacterStatusScene* create() { return engine::createObject<MainCharacterStatusScene>(); }
    bool init() override;
    MainCharacterStatusScene() = default;

    bool sceneLoadStateStart();
    void onEnter() override;
    void powerupReset();

    // the layout's buttons
    void callbackPowerUpButton();
    void callbackForgetButton();
    void callbackPowerUpAddButton();
    void callbackPOwerUpResetButton();
    void callbackHomeButton();
    void callbackReturnButton();
    void callbackMagicUp() { raise(magic_); }
    void callbackMagicDown() { lower(magic_); }
    void callbackChantUp() { raise(chant_); }
    void callbackChantDown() { lower(chant_); }
    void callbackInteUp() { raise(inte_); }
    void callbackInteDown() { lower(inte_); }
    void callbackAvatarSlot(int kind);
    // the popups' buttons and the animations' ends
    void callbackPopupStatusConf();
    void callbackPopupStatusReset();
    void callbackPopupForgetConf();
    void callbackFlashPowerup();
    void callbackFlashForget();

    // state
    MainCharacterStatusSceneLayer* getLayout() const { return layer_; }
    PopUpMainCharacterStatusConf* getConfPopup() const { return confPopup_; }
    PopUpMainCharacterStatusReset* getResetPopup() const { return resetPopup_; }
    PopUpMainCharacterStatusConfEnd* getConfEndPopup() const { return confEndPopup_; }
    PopUpMainCharacterForgetConf* getForgetPopup() const { return forgetPopup_; }
    int getMagic() const { return magic_; }
    int getChant() const { return chant_; }
    int getInte() const { return inte_; }
    int getPoints() const { return points_; }

private:
    void raise(int& value);
    void lower(int& value);
    void showStatusPoint();
    bool anyRaised() const;
    void continueTutorial() const;

    MainCharacterStatusSceneLayer* layer_ = nullptr;           // child
    PopUpMainCharacterStatusConf* confPopup_ = nullptr;        // child
    PopUpMainCharacterStatusReset* resetPopup_ = nullptr;      // child
    PopUpMainCharacterStatusConfEnd* confEndPopup_ = nullptr;  // child
    PopUpMainCharacterForgetConf* forgetPopup_ = nullptr;      // child
    Header* header_ = nullptr;                                 // child of the frame
    int magic_ = 0;
    int chant_ = 0;
    int inte_ = 0;
    int points_ = 0;
    bool leaveAfterReset_ = false;
};
