/*
 * Builds the sale screen in one load step, then runs on callbacks: a touch on the list opens the
 * sell popup, the sort popup hands back a key, and the sell popup's done callback refreshes
 * header, grid and total. The chosen key stays in sortKey_ so that the refresh can apply it again.
 * The callbacks test the popup and list pointers before using them.
 */
#include "room/MaterialSellListScene.h"

#include "data/user/UserMaterial.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "room/LandItemListLayout.h"
#include "room/MaterialList.h"
#include "room/MaterialSellCheckPopup.h"
#include "room/MaterialSortPopup.h"
#include "ui/CSLoaderEx.h"
#include "frame/Header.h"
#include "frame/HeaderEx.h"

bool MaterialSellListScene::init() {
    if (!SceneBase::init()) return false;
    // Hands the layout work to the scene's load state; the step clears that state itself when it
    // is done.
    setSceneLoadState(&MaterialSellListScene::sceneLoadStateLayout);
    return true;
}

bool MaterialSellListScene::sceneLoadStateLayout() {
    layout_ = loadLayout(LandItemListLayout::kFile, HeaderEx::create(Header::kHeadingLand),
                         {
                             {"sort_button", [this](engine::Node*) { callbackSortButton(); }},
                             {"return_button", [this](engine::Node*) { callbackReturn(); }},
                         },
                         [this] { callbackReturn(); });
    // With no layout there is nothing to attach the rest to, so loading ends here and the list and
    // popups stay null.
    if (!layout_) {
        setSceneLoadState(nullptr);
        return true;
    }

    layout_->setLabelString("sort_item_frame.text", "");

    list_ = MaterialList::create({});
    if (list_) {
        list_->reloadData(true);
        list_->setTouchCallback([this](int materialId) { callbackTouch(materialId); });
    }
    scrollBar_ = LandItemListLayout::addList(layout_, list_);
    // Made after the layout and the list: a saved choice is applied while the popup is being
    // created, so callbackSort can run before sortPopup_ is set.
    sortPopup_ = MaterialSortPopup::create([this](int key) { callbackSort(key); });
    if (sortPopup_) addChild(sortPopup_, 100);
    sellPopup_ = MaterialSellCheckPopup::create([this] { callbackClose(); });
    if (sellPopup_) addChild(sellPopup_, 100);
    // The materials held, as the material list counts them.
    LandItemListLayout::showTotal(layout_, LandItemListLayout::kMaterialCountTitle,
                                  UserMaterial::getInstance()->getAllNum());
    setSceneLoadState(nullptr);
    return true;
}

void MaterialSellListScene::callbackSortButton() {
    if (sortPopup_) sortPopup_->open();
}

void MaterialSellListScene::callbackReturn() { popSwitchScene(kTransitionAnimationLoading); }

void MaterialSellListScene::callbackTouch(int materialId) {
    if (sellPopup_) sellPopup_->open(materialId);
}

void MaterialSellListScene::callbackSort(int key) {
    sortKey_ = key;
    if (layout_) layout_->setLabelString("sort_item_frame.text", MaterialList::getSortLabel(key));
    if (list_) list_->setSortKey(key);
}

void MaterialSellListScene::callbackClose() {
    // The sale's reply set the money: the header counts to it.
    engine::Director::shared().eventDispatcher().dispatchCustom(Header::kEventUpdate);
    if (!list_) return;
    list_->reloadData(true);
    // Still 100, the order by material id, when no sort was chosen.
    list_->setSortKey(sortKey_);
    LandItemListLayout::showTotal(layout_, LandItemListLayout::kMaterialCountTitle,
                                  UserMaterial::getInstance()->getAllNum());
}
