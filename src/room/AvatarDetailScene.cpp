/*
 * Shows one avatar's details, either from a row of the user's avatar table or from a bare avatar
 * id. Both ways go through the first init(), which builds the layer and binds its buttons, and
 * then hide what does not apply. Only a row owned by the player keeps the lock buttons and the
 * restore to default. Lock and restore requests go out by the row's u_id, and the layer is brought
 * back in line from the table or the master data when they finish.
 */
#include "room/AvatarDetailScene.h"

#include "core/HttpRequestCover.h"
#include "data/ini/TicketItemIdIni.h"
#include "data/master/AvatarMaster.h"
#include "data/user/UserAvatar.h"
#include "data/user/UserData.h"
#include "data/user/UserItem.h"
#include "room/AvatarDetailSceneLayer.h"
#include "room/PopUpAvatarDefaultConf.h"
#include "room/PopUpAvatarDefaultConfFromStone.h"
#include "room/PopUpAvatarDefaultResult.h"
#include "room/RoomRequests.h"

// The buttons are bound for each kind of detail; the other two overloads hide those that have no
// meaning for theirs, which also keeps their handlers from running without a u_id.
bool AvatarDetailScene::init(const AvatarMasterValueEx& own, const AvatarMasterValueEx& carried) {
    if (!SceneBase::init()) return false;
    setSceneLoadState(&AvatarDetailScene::sceneLoadStateStart);
    layer_ = AvatarDetailSceneLayer::create(own, carried);
    if (!layer_) return false;
    addChild(layer_);
    layer_->setCommonButtonCallbackShortFromNameList({
        {"lock_add_button", [this](engine::Node*) { callbackLockAddButton(); }},
        {"lock_remove_button", [this](engine::Node*) { callbackLockRemoveButton(); }},
        {"default_button", [this](engine::Node*) { callbackDefaultButton(); }},
        {"return_button", [this](engine::Node*) { callbackReturnButton(); }},
    });
    return true;
}

bool AvatarDetailScene::init(const UserAvatarValueEx& row) {
    const AvatarMaster* masters = AvatarMaster::getOrCreate();
    // The row's current avatar is passed as the first master and its base avatar as the second.
    // Both ids must exist in AvatarMaster, since the results are dereferenced directly.
    if (!init(*masters->getValueFromPrimaryKey(row.avatar_id()), *masters->getValueFromPrimaryKey(row.base_avatar_id()))) {
        return false;
    }
    // Set before showLock(), which looks the row up by this id.
    uId_ = row.u_id();
    avatarId_ = row.avatar_id();
    const UserDataValueEx* player = UserData::getInstance()->getValue();
    if (player && row.own_id() == player->getOwnId()) {
        showLock();
        // Holding the ticket item decides which question is asked: the ticket one or the stone
        // one. The choice is made once, here, and lasts as long as the scene.
        if (UserItem::getInstance()->isHave(TicketItemIdIni::getOrCreate()->getAvatarDefaultId())) {
            PopUpAvatarDefaultConf* popup = PopUpAvatarDefaultConf::create();
            if (popup) popup->setLayout(row.avatar_id());
            defaultPopup_ = popup;
        } else {
            defaultPopup_ = PopUpAvatarDefaultConfFromStone::create();
        }
        if (defaultPopup_) {
            defaultPopup_->setCommonButtonCallbackShort("add_button", [this](engine::Node*) { callbackPopUpDefaultConf(); });
            // Added now but opened only by the default button. The result popup is added at 200,
            // above this one at 100.
            addChild(defaultPopup_, 100);
        }
    } else {
        layer_->setVisibleFromNameList({"default_button", "lock_add_button", "lock_remove_button"}, false, true);
    }
    // The back key stays unbound here, as the owned detail has it.
    return true;
}

bool AvatarDetailScene::init(int avatarId) {
    const AvatarMasterValueEx& avatar = *AvatarMaster::getOrCreate()->getValueFromPrimaryKey(avatarId);
    // With no row there is no separate base avatar, so the same master fills both places.
    if (!init(avatar, avatar)) return false;
    avatarId_ = avatarId;
    layer_->setVisibleFromNameList({"lock_add_button", "lock_remove_button", "default_button"}, false, true);
    // This overload has nothing to lock or restore, and here the back key does the same as the
    // return button.
    _escapeKeyCallback = [this] { popScene(); };
    return true;
}

bool AvatarDetailScene::sceneLoadStateStart() { return RoomRequests::updateCheckWhenIdle(); }

// Exactly one of the two lock buttons is shown, as the table row has it: a locked row offers
// removal, an unlocked one offers locking. uId_ must name a row in UserAvatar.
void AvatarDetailScene::showLock() {
    const bool locked = UserAvatar::getOrCreate()->getValueFromPrimaryKey(uId_)->lock_flg();
    layer_->setVisibleFromNameList({"lock_remove_button"}, locked, true);
    layer_->setVisibleFromNameList({"lock_add_button"}, !locked, true);
}

void AvatarDetailScene::sendLock() {
    // A lock given up has its row back by now; either way the row tells the buttons.
    HttpRequestCover::run(
        this, [this] { return UserAvatar::getOrCreate()->lockConfRequest(uId_); },
        [this](HttpRequestCover::Outcome) { showLock(); });
}

void AvatarDetailScene::callbackLockAddButton() {
    sendLock();
    // The buttons change at once without waiting for the reply; showLock() sets them again from
    // the row when the request ends, so a failed lock does not leave the wrong button showing.
    layer_->setVisibleFromNameList({"lock_remove_button"}, true, true);
    layer_->setVisibleFromNameList({"lock_add_button"}, false, true);
}

void AvatarDetailScene::callbackLockRemoveButton() {
    sendLock();
    layer_->setVisibleFromNameList({"lock_remove_button"}, false, true);
    layer_->setVisibleFromNameList({"lock_add_button"}, true, true);
}

void AvatarDetailScene::callbackDefaultButton() {
    // There is no popup for an avatar the player does not own, and then nothing opens.
    if (defaultPopup_) defaultPopup_->open();
}

void AvatarDetailScene::callbackReturnButton() { popScene(); }

void AvatarDetailScene::callbackPopUpDefaultConf() {
    if (!defaultPopup_) return;
    // The restore changes nothing before its reply: the result shows only once the server has
    // made it; a restore given up closes the question and leaves the screen as it was.
    HttpRequestCover::run(
        this, [this] { return UserAvatar::getOrCreate()->defaultConfRequest(uId_); },
        [this](HttpRequestCover::Outcome outcome) {
            // Each outcome other than Success takes this way out, without a result popup or a new
            // layout.
            if (outcome != HttpRequestCover::Outcome::Success) {
                defaultPopup_->close();
                return;
            }
            // The layer is refreshed from the close callback, while the result popup is opened
            // straight away over the closing question.
            defaultPopup_->close([this] { callbackPopUpDefaultConfClose(); });
            if (PopUpAvatarDefaultResult* result = PopUpAvatarDefaultResult::create(avatarId_)) {
                addChild(result, 200);
                result->open();
            }
        });
}


void AvatarDetailScene::callbackPopUpDefaultConfClose() {
    // After the restore the avatar stands as its own base, so the same master goes into both
    // places, as in init(int).
    const AvatarMasterValueEx& own = *AvatarMaster::getOrCreate()->getValueFromPrimaryKey(avatarId_);
    layer_->setMasterLayout(own, own);
}
