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
constexpr int kCoverZ = 20;

}  // namespace

engine::Scene* FriendFindProfileScene::createScene(FriendFindProfileScene* screen) {
    return FriendSceneUtils::wrap(screen);
}

FriendFindProfileScene::~FriendFindProfileScene() = default;

void FriendFindProfileScene::onEnter() {
    SceneBase::onEnter();
    if (entered_) return;
    entered_ = true;
    layout_ = CSLoaderEx::createNode(kLayoutFile);
    if (!layout_) return;
    addChild(layout_);
    _friendData.attachProfileAsync(layout_);
    _escapeKeyCallback = [this] { popScene(); };
    layout_->setCommonButtonCallbackShortFromNameList({
        {"Buttons.Return", [this](engine::Node*) { popScene(); }},
        {"Buttons.Request", [this](engine::Node*) { onPushedRequestButton(); }},
    });
    FriendSceneUtils::addHeader(this);
}

void FriendFindProfileScene::onPushedRequestButton() {
    HttpRequestCover* cover = HttpRequestCover::create();
    if (!cover) return;
    addChild(cover, kCoverZ);
    // Always sent: the server decides whether a request can be made.
    const engine::ValueMap params{{"friend_own_id", engine::Value(std::to_string(_friendData.getOwnerId()))}};
    engine::Handle<FriendFindProfileScene> self(this);
    cover->sendPost(UserFriend::kApplyConfPath, params,
                    [self](engine::ValueMap& reply) { self->onReceivedApplyResponse(reply); });
}

void FriendFindProfileScene::onReceivedApplyResponse(engine::ValueMap& reply) {
    if (!ReplyCheck(UserFriend::kApplyConfPath).hasKeys(reply, {"user_friend", "apply_flg"})) return;
    if (!FriendSceneUtils::refreshFriendTable(UserFriend::kApplyConfPath, reply)) return;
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
    popup->setButtonAsRemoveAfterClose("CloseBtn");
    addChild(popup, kPopupZ);
    popup->open();
}
