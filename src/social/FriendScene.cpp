/*
 * Builds the friends top screen on its first entry and refreshes it on later ones. onEnter loads
 * the layout, binds the buttons and ends in updateUI, which turns the counts held by UserFriend
 * into the state of the pending button and its badge. The button callbacks lead on to the other
 * friend screens, and the return button replaces the scene with the home screen.
 */
#include "social/FriendScene.h"

#include "data/user/UserFriend.h"
#include "engine/TextureCache.h"
#include "social/FriendFindScene.h"
#include "social/FriendListScene.h"
#include "social/FriendPendingScene.h"
#include "social/FriendSceneUtils.h"
#include "ui/CSLoaderEx.h"

FriendScene::~FriendScene() = default;

void FriendScene::onEnter() {
    SceneBase::onEnter();
    // A layout left from an earlier entry is kept with its callbacks, and only the counts are read
    // again, since they may have changed meanwhile.
    if (layout_) {
        updateUI();
        engine::TextureCache::shared().removeUnused();
        return;
    }
    layout_ = loadLayout(
        kLayoutFile, FriendSceneUtils::heading(),
        {},
        [this] { onPushedReturnButton(); });
    // After a failed load layout_ stays null, so the next entry tries to load it again.
    if (!layout_) return;
    // The next screens are made only when the change will be honoured: the list and the pending
    // screens send their request as they are made.
    layout_->setCommonButtonCallbackShortFromNameList({
        {"ReturnBtn", [this](engine::Node*) { onPushedReturnButton(); }},
        {"ListBtn",
         [](engine::Node*) {
             if (_sceneReplaceScene) pushSwitchScene(SceneBase::makeScene<FriendListScene>(), kTransitionAnimationLoading);
         }},
        {"PendingBtn",
         [](engine::Node*) {
             if (_sceneReplaceScene) pushSwitchScene(SceneBase::makeScene<FriendPendingScene>(), kTransitionAnimationLoading);
         }},
        {"FindBtn",
         [this](engine::Node*) {
             if (_sceneReplaceScene) pushScene(SceneBase::makeScene<FriendFindScene>());
         }},
    });
    updateUI();
}

void FriendScene::updateUI() {
    if (!layout_) return;
    int sent = 0;
    int received = 0;
    // Without a UserFriend instance both counts stay 0, which disables the button and hides the
    // badge.
    if (UserFriend::_instance) UserFriend::_instance->countApplyNumber(&sent, &received);
    // Sent requests enable the button but don't count for the badge: 2 sent and 0 received give an
    // enabled button with no badge.
    layout_->setButtonEnable("PendingBtn", sent + received > 0);
    const bool badge = received > 0;
    layout_->setVisibleFromNameList({"PendingBtn.Badge", "PendingBtn.Num"}, badge, false);
    if (badge) layout_->setTextBMFontString("PendingBtn.Num", received);
}

void FriendScene::onPushedReturnButton() {
    replaceScene(kHomeScreen, {{"view", engine::Value(kHomeViewMain)}}, kTransitionAnimationCurtain);
}
