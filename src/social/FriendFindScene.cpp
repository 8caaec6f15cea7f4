/*
 * Looks up a player by the id typed into an edit box that replaces a node of the layout. The find
 * button posts the text as it stands, and the type of the reply's "friend" value decides what
 * follows: a map fills a new profile screen that is pushed, anything else opens the not-found
 * popup.
 */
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

}  // namespace

FriendFindScene::~FriendFindScene() = default;

void FriendFindScene::onEnter() {
    SceneBase::onEnter();
    // Coming back from a pushed profile enters the scene again; the layout and the typed text are
    // kept.
    if (layout_) return;
    layout_ = loadLayout(
        kLayoutFile, FriendSceneUtils::heading(),
        {
            {"ReturnBtn", [this](engine::Node*) { popScene(); }},
            {"FindBtn", [this](engine::Node*) { onPushedFindButton(); }},
        },
        [this] { popScene(); });
    if (!layout_) return;
    FriendSceneUtils::updateInfo(layout_, "BG.Info.Num");
    // With no room for another friend there is nothing to search for.
    if (!FriendSceneUtils::isFriendListFull()) {
        editBox_ = layout_->replaceNodeToEditBox("Frame.Input.Edit", "");
        if (editBox_) {
            editBox_->setText("");
            editBox_->setPlaceholder(kPlaceholder);
        }
    } else {
        // editBox_ stays null on this path, which onPushedFindButton also checks.
        layout_->setButtonEnable("FindBtn", false);
    }
}

void FriendFindScene::onPushedFindButton() {
    // Without an edit box there is no text to send: the friend list is full or the node could not
    // be replaced.
    if (!editBox_) return;
    const engine::ValueMap params{{"find_id", engine::Value(editBox_->text())}};
    engine::Handle<FriendFindScene> self(this);
    HttpRequestCover::run(this, [self, params] {
        return HttpClientEx::getInstance()->sendPost(
            kFindPath, params, [self](engine::ValueMap& reply) { self->onReceivedFindResponse(reply); });
    });
}


void FriendFindScene::onReceivedFindResponse(engine::ValueMap& reply) {
    // The key must exist before at() reads it below.
    if (!ReplyCheck(kFindPath).hasKeys(reply, {"friend"})) return;
    const engine::Value& found = reply.at("friend");
    if (found.type() == engine::Value::Type::Map) {
        FriendFindProfileScene* profile = FriendFindProfileScene::create();
        if (!profile) return;
        // Filled before the push, because the profile screen attaches the record to its layout
        // when it enters.
        if (!profile->_friendData.assign(found)) {
            // A player the server found but sent without what a profile needs is its fault.
            HttpClientEx::getInstance()->reportUnexpectedReply(kFindPath);
            return;
        }
        pushScene(FriendFindProfileScene::createScene(profile));
        return;
    }
    // The server answered, but with no player. The popup removes itself and the search screen
    // stays for another try.
    CSPopup* popup = CSPopup::create(kNotFoundFile, "Popup", {"CloseBtn"});
    if (!popup) return;
    popup->setButtonAsRemoveAfterClose("CloseBtn");
    addChild(popup, kPopupZ);
    popup->open();
}
