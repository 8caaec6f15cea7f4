/*
 * Shows the profile held in _friendData and sends a friend request for that player. The caller
 * fills the record before the scene is entered, since the first entry builds the layout and
 * attaches the record to it. The request button posts the player's id, and the reply refreshes the
 * friend table before its flag picks the success or the failure popup.
 */
#include "social/FriendFindProfileScene.h"

#include "core/HttpRequestCover.h"
#include "data/master/RowReader.h"
#include "data/user/ReplyCheck.h"
#include "data/user/UserFriend.h"
#include "social/FriendSceneUtils.h"
#include "ui/CSLoaderEx.h"
#include "ui/CSPopup.h"

namespace {

constexpr int kPopupZ = 10;

}  // namespace

engine::Scene* FriendFindProfileScene::createScene(FriendFindProfileScene* screen) {
    return inPlainScene(screen);
}

FriendFindProfileScene::~FriendFindProfileScene() = default;

void FriendFindProfileScene::onEnter() {
    SceneBase::onEnter();
    // Later entries keep the layout. The flag is set before loading, so a layout that failed to
    // load is not tried again.
    if (entered_) return;
    entered_ = true;
    layout_ = loadLayout(
        kLayoutFile, FriendSceneUtils::heading(),
        {
            {"Buttons.Return", [this](engine::Node*) { popScene(); }},
            {"Buttons.Request", [this](engine::Node*) { onPushedRequestButton(); }},
        },
        [this] { popScene(); });
    if (!layout_) return;
    _friendData.attachProfileAsync(layout_);
}

void FriendFindProfileScene::onPushedRequestButton() {
    // Always sent: the server decides whether a request can be made.
    const engine::ValueMap params{{"friend_own_id", engine::Value(std::to_string(_friendData.getOwnerId()))}};
    // The handle keeps the screen alive until the reply has been handled, as the request may
    // outlast it on the stack.
    engine::Handle<FriendFindProfileScene> self(this);
    HttpRequestCover::run(this, [self, params] {
        return HttpClientEx::getInstance()->sendPost(
            UserFriend::kApplyConfPath, params, [self](engine::ValueMap& reply) { self->onReceivedApplyResponse(reply); });
    });
}


void FriendFindProfileScene::onReceivedApplyResponse(engine::ValueMap& reply) {
    if (!ReplyCheck(UserFriend::kApplyConfPath).hasKeys(reply, {"user_friend", "apply_flg"})) return;
    // The friend table is refreshed whether or not the request was granted; a reply it refuses
    // opens no popup.
    if (!FriendSceneUtils::refreshFriendTable(UserFriend::kApplyConfPath, reply)) return;
    // 1 or more counts as a request made; 0 or less opens the failure popup.
    if (RowReader(reply).getInt("apply_flg") >= 1) {
        openSuccessPopup();
    } else {
        openFailuerPopup();
    }
}

void FriendFindProfileScene::openSuccessPopup() {
    CSPopup* popup = CSPopup::create(kSuccessFile, "Popup", {"CloseBtn"});
    if (!popup) return;
    // Back to the screen that opened the profile, the popup going with it.
    popup->setCommonButtonCallbackShort("CloseBtn", [this](engine::Node*) { popScene(); });
    addChild(popup, kPopupZ);
    popup->open();
}

void FriendFindProfileScene::openFailuerPopup() {
    CSPopup* popup = CSPopup::create(kFailureFile, "Popup", {"CloseBtn"});
    if (!popup) return;
    // Unlike the success popup, this one closes by itself and leaves the profile on screen.
    popup->setButtonAsRemoveAfterClose("CloseBtn");
    addChild(popup, kPopupZ);
    popup->open();
}
