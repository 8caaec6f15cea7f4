/*
 * Shows one record of the list screen's vector and edits that vector in place. Entering builds the
 * layout, resolves the index to a pointer into the vector and slides the two halves in. The
 * favourite and delete buttons post to the server and change the record or the vector only after
 * the friend table has accepted the reply. Leaving slides the halves out and then pops the scene,
 * so the list below finds its data already up to date.
 */
#include "social/FriendListProfileScene.h"

#include <string>

#include "core/HttpRequestCover.h"
#include "data/user/UserFriend.h"
#include "engine/Director.h"
#include "social/FriendSceneUtils.h"
#include "ui/CSLoaderEx.h"
#include "ui/CSPopup.h"

namespace {

constexpr int kPopupZ = 10;

}  // namespace

engine::Scene* FriendListProfileScene::createScene(FriendListProfileScene* screen) {
    return inPlainScene(screen);
}

FriendListProfileScene::~FriendListProfileScene() = default;

void FriendListProfileScene::onEnter() {
    SceneBase::onEnter();
    // The layout doubles as the mark of the first entry, so the slide-in is not repeated.
    if (layout_) return;
    setupUI();
    transitionWithSlideIn();
}

void FriendListProfileScene::setupUI() {
    layout_ = loadLayout(
        kLayoutFile, FriendSceneUtils::heading(),
        {
            {"Buttons.Return", [this](engine::Node*) { transitionWithSlideOut(); }},
            {"Buttons.Favorite", [this](engine::Node*) { onPushedFavoriteButton(); }},
            {"Buttons.Delete", [this](engine::Node*) { onPushedDeleteButton(); }},
        },
        [this] { transitionWithSlideOut(); });
    if (!layout_) return;
    // Without a list or with an index past its end, data_ stays null: the layout shows no player
    // and the favourite and delete handlers return at once.
    if (friends_ && index_ < friends_->size()) {
        // Points into the vector, so it holds only while nothing is inserted or erased there;
        // onDeleteConfirmed clears it after its erase.
        data_ = &(*friends_)[index_];
        shown_ = *data_;
        shown_.attachProfileAsync(layout_);
    }
    updateButtons();
}

void FriendListProfileScene::updateButtons() {
    if (!layout_) return;
    // Read from the list's record, not from the copy in shown_, as setLock changes the former.
    const bool favourite = data_ && data_->isLock();
    // A favourite cannot be deleted.
    layout_->setVisibleFromNameList({"Buttons.Delete"}, !favourite, true);
    layout_->setLabelString("Buttons.Favorite.Text", favourite ? kUnfavoriteText : kFavoriteText);
}

void FriendListProfileScene::transitionWithSlideIn() {
    if (!layout_) return;
    engine::Node* frame = layout_->searchChild("Frame");
    engine::Node* buttons = layout_->searchChild("Buttons");
    const float width = FriendSceneUtils::designWidth();
    // Touches stay paused until the buttons have arrived, so no handler runs in mid-slide.
    FriendSceneUtils::setTouchesPaused(this, true);
    // The halves start one width outside their layout positions and slide back by the same width.
    // With a width of 640, a frame laid out at x = 320 starts at -320 and ends at 320 again.
    if (frame) frame->setPosition(frame->position().x - width, frame->position().y);
    if (buttons) buttons->setPosition(buttons->position().x + width, buttons->position().y);
    FriendSceneUtils::slide(frame, width);
    engine::Handle<FriendListProfileScene> self(this);
    FriendSceneUtils::slide(buttons, -width, [self] { FriendSceneUtils::setTouchesPaused(self.get(), false); });
}

void FriendListProfileScene::transitionWithSlideOut() {
    // sliding_ is never reset: once the slide-out has begun the screen is on its way off the
    // stack, and a second press must not start another pop.
    if (sliding_ || !layout_) return;
    sliding_ = true;
    const float width = FriendSceneUtils::designWidth();
    FriendSceneUtils::setTouchesPaused(this, true);
    FriendSceneUtils::slide(layout_->searchChild("Frame"), -width);
    engine::Handle<FriendListProfileScene> self(this);
    FriendSceneUtils::slide(layout_->searchChild("Buttons"), width, [self] {
        // Straight off the stack: the list slides itself back in.
        engine::Director& director = engine::Director::shared();
        // The parent is the plain scene made by createScene. Popping only while it is the running
        // scene keeps a late callback from removing some other scene.
        if (director.runningScene() == self->parent()) director.popScene();
    });
}

void FriendListProfileScene::onPushedFavoriteButton() {
    if (!data_ || sliding_) return;
    // Taken before the request, so the path sent and the value stored on success belong to the
    // same state even if the reply comes late.
    const bool favourite = data_->isLock();
    const std::string path = favourite ? UserFriend::kFavoriteCancelConfPath : UserFriend::kFavoriteConfPath;
    const engine::ValueMap params{{"friend_own_id", engine::Value(std::to_string(data_->getOwnerId()))}};
    engine::Handle<FriendListProfileScene> self(this);
    HttpRequestCover::run(this, [self, path, params, favourite] {
        return HttpClientEx::getInstance()->sendPost(path, params, [self, path, favourite](engine::ValueMap& reply) {
            // data_ is tested again because the friend may have been deleted between request and
            // reply.
            if (!FriendSceneUtils::refreshFriendTable(path, reply) || !self->data_) return;
            // Writes to the list screen's own record, which is how its table learns of the change.
            self->data_->setLock(!favourite);
            self->updateButtons();
        });
    });
}

void FriendListProfileScene::onPushedDeleteButton() {
    if (!data_ || sliding_) return;
    CSPopup* popup = CSPopup::create(kConfirmDeleteFile, "Popup", {"DeleteBtn", "CloseBtn"});
    if (!popup) return;
    popup->setButtonAsRemoveAfterClose("CloseBtn");
    popup->setCommonButtonCallbackShort("DeleteBtn", [this, popup](engine::Node*) {
        // A second tap while the popup closes must not send the deletion twice.
        if (!popup->isOpen()) return;
        // Keeps the popup alive until its closing has finished and it is removed.
        engine::Handle<CSPopup> held(popup);
        popup->close([held] { held->removeFromParent(); });
        onDeleteConfirmed();
    });
    addChild(popup, kPopupZ);
    popup->open();
}

void FriendListProfileScene::onDeleteConfirmed() {
    if (!data_) return;
    const engine::ValueMap params{{"friend_own_id", engine::Value(std::to_string(data_->getOwnerId()))}};
    engine::Handle<FriendListProfileScene> self(this);
    HttpRequestCover::run(this, [self, params] {
        return HttpClientEx::getInstance()->sendPost(UserFriend::kCancelConfPath, params, [self](engine::ValueMap& reply) {
            if (!FriendSceneUtils::refreshFriendTable(UserFriend::kCancelConfPath, reply)) return;
            // The list may have changed since the request was sent, so the index is checked again
            // before the erase.
            if (self->friends_ && self->index_ < self->friends_->size()) {
                self->friends_->erase(self->friends_->begin() + static_cast<std::ptrdiff_t>(self->index_));
            }
            // The erase made the pointer stale. Clearing it also turns off the favourite and
            // delete handlers during the slide-out.
            self->data_ = nullptr;
            self->transitionWithSlideOut();
        });
    });
}

