/*
 * Lets the player spend status points on a draft before anything is posted. magic_, chant_, inte_
 * and points_ begin as a copy of the status record, and raise and lower move points between them.
 * The confirm popup posts the differences to the record, and powerupReset drops the draft by
 * copying the record again. The layer holds the power-up mode, which decides what return, escape
 * and the avatar slots do. Both requests run through HttpRequestCover, close their popup, and on
 * success play a flash whose end callback updates the screen.
 */
#include "room/MainCharacterStatusScene.h"

#include "core/HttpRequestCover.h"
#include "data/user/UserAvatarEquipment.h"
#include "data/user/UserStatus.h"
#include "data/user/UserTutorial.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "home/HomeScene.h"
#include "room/MainCharacterForgetFlash.h"
#include "room/MainCharacterPowerUpFlash.h"
#include "room/MainCharacterStatusSceneLayer.h"
#include "room/PopUpMainCharacterForgetConf.h"
#include "room/PopUpMainCharacterStatusConf.h"
#include "room/PopUpMainCharacterStatusConfEnd.h"
#include "room/PopUpMainCharacterStatusReset.h"
#include "room/RoomRequests.h"
#include "tutorial/TutorialService.h"
#include "ui/TouchUtils.h"
#include "ui/UISound.h"
#include "frame/HeaderEx.h"

namespace {

constexpr int kPopupZ = 100;
// Above kPopupZ, so a flash is drawn over the popups.
constexpr int kFlashZ = 200;

const UserStatusValueEx* record() { return UserStatus::getInstance()->getValue(); }

bool tutorialCleared(int bit) {
    const UserTutorialValue* tutorial = UserTutorial::getOrCreate()->getValue();
    // A missing record counts as not cleared. With flags 5, bit 4 is set (5 & 4 = 4) and bit 2 is
    // not.
    return tutorial && (tutorial->sub1_flags & bit) != 0;
}

}  // namespace

bool MainCharacterStatusScene::init() {
    if (!SceneBase::init()) return false;
    setSceneLoadState(&MainCharacterStatusScene::sceneLoadStateStart);
    if (const UserStatusValueEx* status = record()) {
        magic_ = status->getMagic();
        chant_ = status->getChant();
        inte_ = status->getInte();
        points_ = status->getStatusPt();
    }
    // The escape key does what the return button does in the power-up mode, and the home button's
    // work otherwise, also while no layer exists yet.
    _escapeKeyCallback = [this] {
        if (layer_ && layer_->isPowerup()) {
            callbackReturnButton();
        } else {
            callbackHomeButton();
        }
    };
    return true;
}

bool MainCharacterStatusScene::sceneLoadStateStart() { return RoomRequests::updateCheckWhenNothingOut(); }

void MainCharacterStatusScene::onEnter() {
    SceneBase::onEnter();
    if (!layer_) {
        // Kept in a local because header_ is taken from it after loading; callbackFlashForget
        // tests header_ before it asks for a redraw.
        HeaderEx* frame = HeaderEx::create(Header::kHeadingHouse);
        layer_ = loadLayout(MainCharacterStatusSceneLayer::create(), frame,
                            {
                                {"powerup_button", [this](engine::Node*) { callbackPowerUpButton(); }},
                                {"forget_button", [this](engine::Node*) { callbackForgetButton(); }},
                                {"add_button", [this](engine::Node*) { callbackPowerUpAddButton(); }},
                                {"reset_button", [this](engine::Node*) { callbackPOwerUpResetButton(); }},
                                {"home_button", [this](engine::Node*) { callbackHomeButton(); }},
                                {"return_button", [this](engine::Node*) { callbackReturnButton(); }},
                                {"status_change_button.magic_up", [this](engine::Node*) { callbackMagicUp(); }},
                                {"status_change_button.magic_down", [this](engine::Node*) { callbackMagicDown(); }},
                                {"status_change_button.chant_up", [this](engine::Node*) { callbackChantUp(); }},
                                {"status_change_button.chant_down", [this](engine::Node*) { callbackChantDown(); }},
                                {"status_change_button.inte_up", [this](engine::Node*) { callbackInteUp(); }},
                                {"status_change_button.inte_down", [this](engine::Node*) { callbackInteDown(); }},
                            },
                            nullptr);
        if (!layer_) return;
        if (frame) header_ = frame->getHeader();
        for (int kind = 0; kind < 4; ++kind) {
            std::shared_ptr<TouchUtils> touch = layer_->setTouchEventNode(MainCharacterStatusSceneLayer::kSlots[kind], false);
            if (touch) {
                // kind is captured by value, so each slot's handler keeps its own number after the
                // loop has moved on.
                touch->setTouchCallbackFunc(TouchBase::ShortTouch, [this, kind](engine::Node*) { callbackAvatarSlot(kind); });
            }
        }
        // The popups are made once, with the layer, and stay as children of the scene; the button
        // callbacks open and close them.
        confPopup_ = PopUpMainCharacterStatusConf::create();
        if (confPopup_) {
            confPopup_->setCommonButtonCallbackShort("add_button", [this](engine::Node*) { callbackPopupStatusConf(); });
            addChild(confPopup_, kPopupZ);
        }
        resetPopup_ = PopUpMainCharacterStatusReset::create();
        if (resetPopup_) {
            resetPopup_->setCommonButtonCallbackShort("reset_button", [this](engine::Node*) { callbackPopupStatusReset(); });
            addChild(resetPopup_, kPopupZ);
        }
        confEndPopup_ = PopUpMainCharacterStatusConfEnd::create();
        if (confEndPopup_) addChild(confEndPopup_, kPopupZ);
        forgetPopup_ = PopUpMainCharacterForgetConf::create();
        if (forgetPopup_) {
            // Both buttons run the same callback, and the request it makes takes no argument
            // saying which was pressed.
            for (const char* button : {"stone_button", "item_button"}) {
                forgetPopup_->setCommonButtonCallbackShort(button, [this](engine::Node*) { callbackPopupForgetConf(); });
            }
            addChild(forgetPopup_, kPopupZ);
        }
        TutorialService::getInstance()->attachTutorialLayer(this, TutorialService::kNameRoom,
                                                            PHPDefine::kSub1TutorialMainStatus);
    }
    // Also after the wear picker pops back: the slots and the bonus columns follow the new avatar.
    layer_->setStatusData();
    layer_->setAvatarIcon();
    // In the power-up mode the draft is drawn after the record's values, so the amounts being
    // edited stay on show.
    if (layer_->isPowerup()) showStatusPoint();
    RoomRequests::redrawAfterRequests(this, [this] {
        layer_->setStatusData();
        if (layer_->isPowerup()) showStatusPoint();
    });
}

void MainCharacterStatusScene::showStatusPoint() {
    if (layer_) layer_->setStatusPoint(magic_, chant_, inte_, points_);
}

// Tells whether the draft holds unconfirmed points. Testing for greater is enough, since lower
// stops at the record's values: record 10 and draft 12 give true, 10 and 10 false. Without a
// record it is false.
bool MainCharacterStatusScene::anyRaised() const {
    const UserStatusValueEx* status = record();
    if (!status) return false;
    return magic_ > status->getMagic() || chant_ > status->getChant() || inte_ > status->getInte();
}

void MainCharacterStatusScene::continueTutorial() const {
    // Once the flag of this screen's tutorial is set, the mode changes no longer move the tutorial
    // layer on.
    if (!tutorialCleared(PHPDefine::kSub1TutorialMainStatus)) TutorialService::getInstance()->updateTutorialLayer();
}

// value must be one of the three draft members, since the change is made through the reference.
// Nothing changes when isStatusAdd refuses the step for this value and the points left.
void MainCharacterStatusScene::raise(int& value) {
    UserStatus* status = UserStatus::getInstance();
    if (!status->isStatusAdd(value, points_)) return;
    // The price is asked for the value before the step: going from 10 to 11 costs
    // getUseStatusPt(10). Raising first would charge the price of the next step.
    points_ -= status->getUseStatusPt(value);
    ++value;
    showStatusPoint();
}

void MainCharacterStatusScene::lower(int& value) {
    const UserStatusValueEx* status = record();
    if (!status) return;
    // The address tells which of the three members was passed, and so which recorded value is the
    // floor. A reference to anything else would be measured against inte.
    const int floor = &value == &magic_ ? status->getMagic() : &value == &chant_ ? status->getChant() : status->getInte();
    // Only what was added on screen comes back.
    if (value <= floor) return;
    // Lowered before the refund is read, so the step back from 11 to 10 returns
    // getUseStatusPt(10), exactly what raise took for it.
    --value;
    points_ += UserStatus::getInstance()->getUseStatusPt(value);
    showStatusPoint();
}

// Throws the draft away by copying the record over it. The points need no refund, because the
// record's own count replaces them. Without a record the draft stays as it is and is just drawn
// again.
void MainCharacterStatusScene::powerupReset() {
    if (const UserStatusValueEx* status = record()) {
        magic_ = status->getMagic();
        chant_ = status->getChant();
        inte_ = status->getInte();
        points_ = status->getStatusPt();
    }
    showStatusPoint();
}

void MainCharacterStatusScene::callbackPowerUpButton() {
    if (!layer_ || layer_->isPowerup()) return;
    // The draft is made afresh before the mode starts, so it opens on the record as it stands now
    // and not on values copied at an earlier time.
    powerupReset();
    layer_->startPowerup();
    continueTutorial();
}

void MainCharacterStatusScene::callbackForgetButton() {
    if (forgetPopup_ && !forgetPopup_->isOpen()) forgetPopup_->open();
}

void MainCharacterStatusScene::callbackPowerUpAddButton() {
    // The popup gets the draft's full values, while the request made on confirming sends the
    // differences.
    if (confPopup_ && !confPopup_->isOpen()) confPopup_->open(magic_, chant_, inte_);
}

void MainCharacterStatusScene::callbackPOwerUpResetButton() {
    // The reset popup serves two buttons, and this flag tells its callback which one opened it. It
    // must be cleared here, or a return that was asked about earlier but not confirmed would make
    // a plain reset leave the mode as well.
    leaveAfterReset_ = false;
    if (resetPopup_ && !resetPopup_->isOpen()) resetPopup_->open(PopUpMainCharacterStatusReset::kResetText);
}

void MainCharacterStatusScene::callbackReturnButton() {
    if (!layer_ || !layer_->isPowerup()) return;
    // Raised values would be lost, so the popup asks first and the mode stays on.
    // callbackPopupStatusReset ends it if the player agrees; with nothing raised the mode ends at
    // once.
    if (anyRaised()) {
        leaveAfterReset_ = true;
        if (resetPopup_ && !resetPopup_->isOpen()) resetPopup_->open(PopUpMainCharacterStatusReset::kDecideText);
        return;
    }
    layer_->endPowerup();
    continueTutorial();
}

void MainCharacterStatusScene::callbackHomeButton() {
    // An unconfirmed draft isn't written anywhere on this path: it lives in the scene's members
    // and the record keeps its old values.
    replaceScene(kHomeScreen, {{"view", engine::Value(static_cast<int>(HomeScene::kViewRoom))}}, kTransitionAnimationCurtain);
}

void MainCharacterStatusScene::callbackAvatarSlot(int kind) {
    // The slots don't react in the power-up mode, so the wear picker can't be pushed over a draft
    // in progress.
    if (!layer_ || layer_->isPowerup()) return;
    UISound::play(UISound::kCommonSheet, UISound::kCommonCue);
    pushSwitchScene(kAvatarWearScreen, {{"kind", engine::Value(kind)}}, kTransitionAnimationLoading);
}

void MainCharacterStatusScene::callbackPopupStatusConf() {
    const UserStatusValueEx* status = record();
    // The status pointer is needed inside the run callback, which subtracts its values from the
    // draft.
    if (!status || !confPopup_ || !confPopup_->isOpen()) return;
    engine::Handle<MainCharacterStatusScene> self(this);
    HttpRequestCover::run(
        this,
        [this, status] {
            // The request keeps the record as it stands for its undo; what is written after it
            // goes with the undo if the request is given up, so that a second confirm posts the
            // same amounts.
            if (!UserStatus::getInstance()->statusConfRequest(magic_ - status->getMagic(), chant_ - status->getChant(),
                                                              inte_ - status->getInte())) {
                // A request that couldn't be made leaves the record unwritten and reports false to
                // the cover.
                return false;
            }
            // Must follow the request, which posts draft minus record: with 10 recorded and 12
            // drafted it posts 2. Writing the record first would make that 0. Afterwards both hold
            // 12, so anyRaised finds nothing left to confirm.
            if (UserStatusValueEx* written = UserStatus::getInstance()->getValue()) {
                written->setStatusPoints(magic_, chant_, inte_, points_);
            }
            return true;
        },
        [self](HttpRequestCover::Outcome outcome) {
            // The popup closes on success and failure alike.
            if (self->confPopup_) self->confPopup_->close();
            if (outcome != HttpRequestCover::Outcome::Success) {
                // The draft is kept after a failure, so the player still sees the chosen values
                // and can confirm them again.
                self->showStatusPoint();
                return;
            }
            if (MainCharacterPowerUpFlash* flash =
                    MainCharacterPowerUpFlash::create([self](engine::RefCounted*) { self->callbackFlashPowerup(); })) {
                self->addChild(flash, kFlashZ);
            } else {
                // Without a flash nothing would call the end callback, and the screen would stay
                // in the power-up mode, so it is called directly.
                self->callbackFlashPowerup();
            }
        });
}

// Runs at the flash's end, or at once when no flash could be made. It leaves the power-up mode and
// opens the closing popup with the draft's values, which the confirm has already written to the
// record.
void MainCharacterStatusScene::callbackFlashPowerup() {
    if (!layer_) return;
    showStatusPoint();
    layer_->endPowerup();
    if (confEndPopup_) {
        confEndPopup_->setStatusData(magic_, chant_, inte_);
        confEndPopup_->open();
    }
}

void MainCharacterStatusScene::callbackPopupStatusReset() {
    powerupReset();
    if (resetPopup_) resetPopup_->close();
    // Only a reset asked for by the return button leaves the mode; after the reset button the
    // player goes on from the restored values.
    if (leaveAfterReset_ && layer_) layer_->endPowerup();
}

void MainCharacterStatusScene::callbackPopupForgetConf() {
    // A press counts only while the popup is open, so a late one after closing doesn't start
    // another request.
    if (!forgetPopup_ || !forgetPopup_->isOpen()) return;
    engine::Handle<MainCharacterStatusScene> self(this);
    HttpRequestCover::run(this, [] { return UserStatus::getInstance()->statusResetConfRequest(); },
                          [self](HttpRequestCover::Outcome outcome) {
                              if (self->forgetPopup_) self->forgetPopup_->close();
                              // After a failure just the popup closes; the draft and the shown
                              // values stay untouched.
                              if (outcome != HttpRequestCover::Outcome::Success) return;
                              if (MainCharacterForgetFlash* flash = MainCharacterForgetFlash::create(
                                      [self](engine::RefCounted*) { self->callbackFlashForget(); })) {
                                  self->addChild(flash, kFlashZ);
                              } else {
                                  // The same fallback as for the power-up: without a flash the
                                  // values and the header would not be brought up to date.
                                  self->callbackFlashForget();
                              }
                          });
}

void MainCharacterStatusScene::callbackFlashForget() {
    // The reply has refreshed the record: the shown values follow it.
    powerupReset();
    // powerupReset redraws just the draft's numbers, so the layer's status data is filled
    // separately here.
    if (layer_) layer_->setStatusData();
    // The header draws the stones the reply left.
    if (header_) engine::Director::shared().eventDispatcher().dispatchCustom(Header::kEventUpdate);
}
