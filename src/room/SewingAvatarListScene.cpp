/*
 * Runs the picking half of the sewing: it draws the avatar grid around the choice held in
 * SewingManager, writes the tapped avatar's uid there and pushes SewingScene, which reads it.
 * Making a picker drops the old choice, while returning to one that lay under the sewing screen
 * only runs onEnter and keeps it. The layout is built once; the list, scroll bar and sort popup
 * are rebuilt at each enter, because the greyed avatars and the kind filter follow the choice.
 */
#include "room/SewingAvatarListScene.h"

#include <vector>

#include "core/PHPDefine.h"
#include "data/master/AvatarMaster.h"
#include "data/user/UserAvatar.h"
#include "room/AvatarList.h"
#include "room/PopUpAvatarSort.h"
#include "room/RoomRequests.h"
#include "room/SewingAvatarListSceneLayer.h"
#include "room/SewingManager.h"
#include "room/SewingScene.h"
#include "tutorial/TutorialService.h"
#include "ui/ScrollBar.h"
#include "frame/Header.h"
#include "frame/HeaderEx.h"
#include "popup/NoticeScreens.h"

namespace {

// Goes from the uid to the owned row, and from its avatar_id to the master row that has the kind.
// Callers rule out uid 0 first.
int kindOf(int uId) {
    return AvatarMaster::getOrCreate()->getValueFromPrimaryKey(UserAvatar::getOrCreate()->getValueFromPrimaryKey(uId)->avatar_id())->kind();
}

}  // namespace

bool SewingAvatarListScene::init() {
    // A new choice: the next use makes an empty one.
    SewingManager::destroyInstance();
    if (!SceneBase::init()) return false;
    setSceneLoadState(&SewingAvatarListScene::sceneLoadStateStart);
    _escapeKeyCallback = [this] {
        // The escape key does what the visible button does: back to the sewing once something is
        // chosen, home before that or when there is no layout.
        engine::Node* back = layer_ ? layer_->searchChild("return_button") : nullptr;
        if (back && back->isVisible()) {
            callbackReturnButton();
        } else {
            callbackHomeButton();
        }
    };
    return true;
}

bool SewingAvatarListScene::sceneLoadStateStart() { return RoomRequests::updateCheckWhenIdle(); }

void SewingAvatarListScene::buildLayout() {
    layer_ = loadLayout(
        SewingAvatarListSceneLayer::create(), HeaderEx::create(Header::kHeadingHouse),
        {
            {"sort_button", [this](engine::Node*) { callbackSortButton(); }},
            {"home_button", [this](engine::Node*) { callbackHomeButton(); }},
            {"return_button", [this](engine::Node*) { callbackReturnButton(); }},
        },
        nullptr);
    if (!layer_) return;
    TutorialService::getInstance()->attachTutorialLayer(this, TutorialService::kNameRoom,
                                                        PHPDefine::kSub1TutorialAvatarSewing);
}

void SewingAvatarListScene::onEnter() {
    SceneBase::onEnter();
    if (!layer_) buildLayout();
    if (!layer_) return;
    const SewingManager* choice = SewingManager::getOrCreate();
    std::vector<int> blocked;
    // 0 means not chosen and is left out: base 12 with copy 0 blocks only 12, and a new choice
    // blocks nothing, which keeps the home button showing.
    for (int uId : {choice->getBaseId(), choice->getCopyId()}) {
        if (uId != 0) blocked.push_back(uId);
    }
    if (!blocked.empty()) {
        layer_->setVisibleFromNameList({"return_button"}, true, true);
        layer_->setVisibleFromNameList({"home_button"}, false, true);
    }
    int kind = UserAvatar::kAvatarKindAll;
    // While the base is being chosen the grid shows all kinds, even with a copy already set;
    // callbackAvatarListCell then drops a copy that no longer fits.
    if (choice->getBaseId() != 0 && choice->getKind() == SewingManager::kSelectKindCopy) kind = kindOf(choice->getBaseId());

    engine::Node* table = layer_->searchChild("table_bg");
    // Both hang from a layer that stays, so the old pair must go before a new one is placed.
    // scrollBar_ is cleared because it is set again only if a list gets made.
    if (scrollBar_) scrollBar_->removeFromParent();
    if (list_) list_->removeFromParent();
    scrollBar_ = nullptr;
    list_ = table ? AvatarList::create([this](int row, int column) { callbackAvatarListCell(row, column); }, blocked,
                                       kind, AvatarList::kDefaultTableSize)
                  : nullptr;
    if (list_) scrollBar_ = list_->placeIn(table);
    if (sortPopup_) sortPopup_->removeFromParent();
    sortPopup_ = PopUpAvatarSort::createOn(this, [this] { callbackPopUpSortEnd(); });
}

void SewingAvatarListScene::callbackSortButton() {
    if (sortPopup_) sortPopup_->open();
}

void SewingAvatarListScene::callbackHomeButton() {
    replaceScene(NoticeScreens::kHome, {{"view", engine::Value(0)}}, kTransitionAnimationCurtain);
}

void SewingAvatarListScene::pushSewing() {
    // Not even built once a change was asked for.
    if (!_sceneReplaceScene) return;
    if (engine::Scene* sewing = SceneBase::makeScene<SewingScene>()) pushScene(sewing);
}

void SewingAvatarListScene::callbackReturnButton() { pushSewing(); }

void SewingAvatarListScene::callbackAvatarListCell(int row, int column) {
    if (!list_) return;
    const int uId = list_->getAvatarUID(row, column);
    SewingManager* choice = SewingManager::getOrCreate();
    // Refusing both chosen uids keeps one avatar from being base and copy at once.
    if (uId == 0 || uId == choice->getBaseId() || uId == choice->getCopyId()) return;
    if (choice->getKind() == SewingManager::kSelectKindCopy) {
        choice->setCopyId(uId);
    } else {
        choice->setBaseId(uId);
        // The copy has to share the base's kind. With a copy of kind 1, a new base of kind 2 sets
        // the copy back to 0, and the sewing screen asks for it again.
        if (choice->getCopyId() != 0 && kindOf(choice->getCopyId()) != kindOf(uId)) choice->setCopyId(0);
    }
    pushSewing();
}

void SewingAvatarListScene::callbackPopUpSortEnd() {
    if (layer_ && sortPopup_) layer_->setLabelString("sort_frame1.text", sortPopup_->getNowSelectedButtonViewName());
    if (list_) list_->reloadData();
}
