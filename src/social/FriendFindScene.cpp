#include "social/FriendFindScene.h"

#include "core/HttpClientEx.h"
#include "core/HttpRequestCover.h"
#include "data/user/ReplyCheck.h"
#include "engine/ui/EditBox.h"
#include "social/FriendFindProfileScene.h"
#include "social/FriendSceneUtils.h"
#include "ui/CSLoaderEx.h"
#include "ui/CSPopup.h"

namespace {

constexpr int kPopupZ = 10;
constexpr int kCoverZ = 20;

}  // namespace

engine::Scene* FriendFindScene::createScene() { return FriendSceneUtils::wrap(create()); }

FriendFindScene::~FriendFindScene() = default;

void FriendFindScene::onEnter() {
    SceneBase::onEnter();
    if (layout_) return;
    layout_ = CSLoaderEx::createNode(kLayoutFile);
    if (!layout_) return;
    addChild(layout_);
    FriendSceneUtils::updateInfo(layout_, "BG.Info.Num");
    _escapeKeyCallback = [this] { popScene(); };
    layout_->setCommonButtonCallbackShortFromNameList({
        {"ReturnBtn", [this](engine::Node*) { popScene(); }},
        {"FindBtn", [this](engine::Node*) { onPushedFindButton(); }},
    });
    // With no room for another friend there is nothing to search for.
    if (!FriendSceneUtils::isFriendListFull()) {
        editBox_ = layout_->replaceNodeToEditBox("Frame.Input.Edit", "");
        if (editBox_) {
            editBox_->setText("");
            editBox_->setPlaceholder(kPlaceholder);
        }
    } else {
        layout_->setButtonEnable("FindBtn", false);
    }
    FriendSceneUtils::addHeader(this);
}

void FriendFindScene::onPushedFindButton() {
    if (!editBox_) return;
    HttpRequestCover* cover = HttpRequestCover::create();
    if (!cover) return;
    addChild(cover, kCoverZ);
    const engine::ValueMap params{{"find_id", engine::Value(editBox_->text())}};
    engine::Handle<FriendFindScene> self(this);
    cover->sendPost(kFindPath, params, [self](engine::ValueMap& reply) { self->onReceivedFindResponse(reply); });
}

void FriendFindScene::onReceivedFindResponse(engine::ValueMap& reply) {
    if (!ReplyCheck(kFindPath).hasKeys(reply, {"friend"})) return;
    const engine::Value& found = reply.at("friend");
    if (found.type() == engine::Value::Type::Map) {
        FriendFindProfileScene* profile = FriendFindProfileScene::create();
        if (!profile) return;
        if (!profile->_friendData.assign(found)) {
            // A player the server found but sent without what a profile needs is its fault.
            HttpClientEx::getInstance()->reportUnexpectedReply(kFindPath);
            return;
        }
        pushScene(FriendFindProfileScene::createScene(profile));
        return;
    }
    CSPopup* popup = CSPopup::create(kNotFoundFile, "Popup", {"CloseBtn"});
    if (!popup) return;
    popup->setButtonAsRemoveAfterClose("CloseBtn");
    addChild(popup, kPopupZ);
    popup->open();
}
