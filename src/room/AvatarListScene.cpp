/*
 * Runs the avatar box, with fromWarehouse_ deciding how the player leaves it. From the warehouse,
 * the sale is pushed on top and the home button pops the scene; otherwise both replace it. The
 * layout is built on the first onEnter, and each onEnter refreshes the grid and the owned count,
 * since a detail or sale opened above may have changed the avatars. Taps open the detail through a
 * guard that the next onEnter releases.
 */
#include "room/AvatarListScene.h"

#include "data/user/UserAvatar.h"
#include "room/AvatarDetailScene.h"
#include "room/AvatarList.h"
#include "room/AvatarListSceneLayer.h"
#include "room/AvatarSellScene.h"
#include "room/PopUpAvatarSort.h"
#include "frame/Header.h"
#include "frame/HeaderEx.h"
#include "popup/NoticeScreens.h"

bool AvatarListScene::init(bool fromWarehouse) {
    if (!SceneBase::init()) return false;
    fromWarehouse_ = fromWarehouse;
    setSceneLoadState(&AvatarListScene::sceneLoadStateStart);
    // The escape key takes the same way out as the home button, so it too follows fromWarehouse_.
    _escapeKeyCallback = [this] { callbackHomeButton(); };
    return true;
}

void AvatarListScene::buildLayout() {
    layer_ = loadLayout(AvatarListSceneLayer::create(), HeaderEx::create(Header::kHeadingHouse),
                        {
                            {"sell_button", [this](engine::Node*) { callbackSellButton(); }},
                            {"sort_button", [this](engine::Node*) { callbackSortButton(); }},
                            {"home_button", [this](engine::Node*) { callbackHomeButton(); }},
                        },
                        nullptr);
    if (!layer_) return;
    // The grid lives in the layout's "table_bg"; a layout without one shows none.
    if (engine::Node* table = layer_->searchChild("table_bg")) {
        list_ = AvatarList::create([this](int row, int column) { callbackTableCellShort(row, column); }, {},
                                   UserAvatar::kAvatarKindAll, AvatarList::kDefaultTableSize);
        if (list_) list_->placeIn(table);
    }
    sortPopup_
 = PopUpAvatarSort::createOn(this, [this] { callbackPopUpSortEnd(); });
    if (sortPopup_) layer_->setLabelString("background.sort_frame1.text", sortPopup_->getNowSelectedButtonViewName());
}

void AvatarListScene::onEnter() {
    SceneBase::onEnter();
    if (!layer_) buildLayout();
    if (!layer_) return;
    if (list_) {
        // Reading the offset first and restoring it after the reload keeps the player's place in
        // the grid after a visit to a detail or a sale.
        const engine::Vec2 offset = list_->contentOffset();
        list_->reloadData();
        list_->setContentOffset(offset);
    }
    layer_->setLayout();
    // The scene is in front again, so the next tap may open a detail.
    tapGuard_ = false;
}

void AvatarListScene::callbackSellButton() {
    if (fromWarehouse_) {
        // The sale gets the same flag, because its own return has to match: a pushed sale pops
        // back to this box, a replacing one puts a new box in its place.
        if (engine::Scene* sell = AvatarSellScene::createScene(true)) pushSwitchScene(sell, kTransitionAnimationLoading);
        return;
    }
    if (!_sceneReplaceScene) return;
    if (engine::Scene* sell = AvatarSellScene::createScene(false)) replaceScene(sell, kTransitionAnimationLoading);
}

void AvatarListScene::callbackSortButton() {
    if (sortPopup_) sortPopup_->open();
}

void AvatarListScene::callbackHomeButton() {
    if (fromWarehouse_) {
        popScene();
        return;
    }
    replaceScene(NoticeScreens::kHome, {{"view", engine::Value(0)}}, kTransitionAnimationCurtain);
}

void AvatarListScene::callbackTableCellShort(int row, int column) {
    if (tapGuard_ || !list_) return;
    const int uId = list_->getAvatarUID(row, column);
    if (uId == 0) return;
    // Set before the push, so that a second tap arriving while the detail comes up does not push
    // another one.
    tapGuard_ = true;
    if (engine::Scene* detail = AvatarDetailScene::createScene(*UserAvatar::getOrCreate()->getValueFromPrimaryKey(uId))) {
        pushScene(detail);
    }
}

void AvatarListScene::callbackPopUpSortEnd() {
    // The reload makes the grid read the table in the new sort order; the caption then names that
    // choice.
    if (list_) list_->reloadData();
    if (layer_ && sortPopup_) layer_->setLabelString("background.sort_frame1.text", sortPopup_->getNowSelectedButtonViewName());
}
