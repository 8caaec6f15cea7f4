/*
 * Runs the material list screen in its two modes. init stores the mode, the callback and the
 * wanted ids, and the load state then builds the layout, the list and, for the warehouse, the sort
 * popup. Both the end of loading and each entering call refresh, which reloads the stacks and the
 * total, so changes made on a pushed screen show on return. The mode decides what a tap and the
 * return button do.
 */
#include "room/MaterialListScene.h"

#include "data/user/UserMaterial.h"
#include "room/LandItemListLayout.h"
#include "room/MaterialDetailScene.h"
#include "room/MaterialList.h"
#include "room/MaterialSellListScene.h"
#include "room/MaterialSortPopup.h"
#include "room/RoomScreenNames.h"
#include "ui/CSLoaderEx.h"
#include "frame/HeaderEx.h"

engine::Scene* MaterialListScene::createScene(ShowMode mode, SelectCallback callback, const std::vector<int>& materialIds) {
    return inPlainScene(create(mode, std::move(callback), materialIds));
}

MaterialListScene* MaterialListScene::create(ShowMode mode, SelectCallback callback, const std::vector<int>& materialIds) {
    return engine::createObject<MaterialListScene>(mode, std::move(callback), materialIds);
}

bool MaterialListScene::init(ShowMode mode, SelectCallback callback, const std::vector<int>& materialIds) {
    if (!SceneBase::init()) return false;
    mode_ = mode;
    selectCallback_ = std::move(callback);
    materialIds_ = materialIds;
    // Nothing is built yet at this point; the layout and list pointers stay null until this state
    // has run, which is why the other methods check them.
    setSceneLoadState(&MaterialListScene::sceneLoadStateLayout);
    return true;
}

bool MaterialListScene::sceneLoadStateLayout() {
    layout_ = loadLayout(LandItemListLayout::kFile, HeaderEx::create(Header::kHeadingLand),
                         {
                             {"sell_button", [this](engine::Node*) { callbackSellButton(); }},
                             {"sort_button", [this](engine::Node*) { callbackSortButton(); }},
                             {"return_button", [this](engine::Node*) { callbackReturn(); }},
                         },
                         [this] { callbackReturn(); });
    if (!layout_) {
        // Ends the loading even without a layout; refresh then does nothing because layout_ is
        // null.
        setSceneLoadState(nullptr);
        return true;
    }

    layout_->setVisibleFromNameList({"sell_button"}, true, true);
    // The caption stays blank until the player picks a sort key.
    layout_->setLabelString("sort_item_frame.text", "");

    list_ = MaterialList::create(materialIds_);
    if (list_) list_->setTouchCallback([this](int materialId) { callbackTouch(materialId); });
    // The list is attached before the first refresh, because its icons take their touch area only
    // from a list that has a parent.
    scrollBar_ = LandItemListLayout::addList(layout_, list_);
    // In the picker sortPopup_ stays null, and the sell and sort callbacks also return early in
    // that mode.
    if (mode_ == kShowModePicker) {
        layout_->setVisibleFromNameList({"sell_button", "sort_button", "sort_item_frame"}, false, true);
    } else {
        sortPopup_ = MaterialSortPopup::create([this](int key) { callbackSort(key); });
        if (sortPopup_) addChild(sortPopup_, 100);
    }
    setSceneLoadState(nullptr);
    // The first entering may have run before the list existed.
    refresh();
    return true;
}

void MaterialListScene::onEnter() {
    SceneBase::onEnter();
    refresh();
}

void MaterialListScene::refresh() {
    if (!list_ || !layout_) return;
    // Counts the entries after the kind filter, not all the stacks held.
    const size_t before = list_->getShownEntries().size();
    // Has to be read before the reload, which moves the grid to its first row.
    const engine::Vec2 offset = list_->contentOffset();
    list_->reloadData(true);
    // Unlike the other lists, this one keeps its place when the number of entries changed (a
    // sale or a new material) and starts from its top when the number is the same; players
    // know it so.
    if (before != 0 && before != list_->getShownEntries().size()) list_->setContentOffset(offset);
    LandItemListLayout::showTotal(layout_, kCountTitle, UserMaterial::getInstance()->getAllNum());
}

void MaterialListScene::callbackSellButton() {
    if (mode_ == kShowModePicker) return;
    if (engine::Scene* sell = SceneBase::makeScene<MaterialSellListScene>()) pushSwitchScene(sell, kTransitionAnimationLoading);
}

void MaterialListScene::callbackSortButton() {
    if (mode_ == kShowModePicker || !sortPopup_) return;
    sortPopup_->open();
}

// The picker was pushed over its caller and pops back to it; the warehouse list is replaced by the
// warehouse screen instead.
void MaterialListScene::callbackReturn() {
    if (mode_ == kShowModePicker) {
        popSwitchScene(kTransitionAnimationLoading);
        return;
    }
    replaceScene(RoomScreenNames::kWarehouse, {}, kTransitionAnimationLoading);
}

void MaterialListScene::callbackTouch(int materialId) {
    if (mode_ == kShowModePicker) {
        // The caller gets the id before the pop starts, while this screen is still the current
        // one.
        if (selectCallback_) selectCallback_(materialId);
        popSwitchScene(kTransitionAnimationLoading);
        return;
    }
    if (engine::Scene* detail = MaterialDetailScene::createScene(materialId)) pushSwitchScene(detail, kTransitionAnimationLoading);
}

// Only the order and filter change here; the stacks are not read again and the total stays as it
// is.
void MaterialListScene::callbackSort(int key) {
    if (layout_) layout_->setLabelString("sort_item_frame.text", MaterialList::getSortLabel(key));
    if (list_) list_->setSortKey(key);
}
