/*
 * Hosts the equipment grid as a full screen whose buttons, filter and tap result depend on the
 * mode it was created with. Creation only stores the mode, callback and restriction; the layout,
 * list, scroll bar and sort popup are built later by the load state. Choosing a piece reports its
 * u_id through the select callback and pops the scene, while the home and warehouse modes open the
 * detail scene instead. Each later entry refetches the rows, so changes made on a screen above
 * show up on return.
 */
#include "equipment/EquipListScene.h"

#include "data/user/UserCharacter.h"
#include "equipment/EquipDetailScene.h"
#include "equipment/EquipSortPopup.h"
#include "ui/CSLoaderEx.h"
#include "ui/ScrollBar.h"
#include "frame/HeaderEx.h"

engine::Scene* EquipListScene::createScene(ShowMode mode, SelectCallback callback, int typeRestriction) {
    return inPlainScene(create(mode, std::move(callback), typeRestriction));
}

EquipListScene* EquipListScene::create(ShowMode mode, SelectCallback callback, int typeRestriction) {
    return engine::createObject<EquipListScene>(mode, std::move(callback), typeRestriction);
}

bool EquipListScene::init(ShowMode mode, SelectCallback callback, int typeRestriction) {
    if (!SceneBase::init()) return false;
    mode_ = mode;
    selectCallback_ = std::move(callback);
    typeRestriction_ = typeRestriction;
    // Nothing is built yet, so layout_, list_ and sortPopup_ stay null until this state has run;
    // methods that can be called earlier check for that.
    setSceneLoadState(&EquipListScene::sceneLoadStateLayerLoad);
    return true;
}

// Only the refining and slot enchant modes narrow the list; the other modes show every kind of
// piece.
EquipList::Filter EquipListScene::filterOf(ShowMode mode) {
    switch (mode) {
        case kShowModeRefining: return EquipList::kFilterRefining;
        case kShowModeSlotEnchant: return EquipList::kFilterSlotEnchant;
        default: return EquipList::kFilterNone;
    }
}

bool EquipListScene::sceneLoadStateLayerLoad() {
    layout_ = loadLayout(kFile, HeaderEx::create(Header::kHeadingEquipment), {}, nullptr);
    if (!layout_) {
        // Ends loading without a layout. The list is then never created, and onEnter and showCount
        // return early.
        setSceneLoadState(nullptr);
        return true;
    }

    const CSLoaderEx::Callback sort = [this](engine::Node*) { callBackSort(); };
    const CSLoaderEx::Callback back = [this](engine::Node*) { callBackReturn(); };
    // Modes differ in which buttons are visible and wired. RemoveButton is hidden in every mode
    // but the character one, the only one that gives it a handler.
    switch (mode_) {
        case kShowModeHome:
        case kShowModeWarehouse:
            layout_->setVisibleFromNameList({"RemoveButton"}, false, true);
            layout_->setVisibleFromNameList({"SellButton"}, true, true);
            layout_->setCommonButtonCallbackShortFromNameList({
                {"SellButton", [this](engine::Node*) { callBackSell(); }},
                {"SortButton", sort},
                {"ReturnButton", back},
                {"equip_return_button", back},
            });
            // Home mode swaps the two return buttons; both were wired above to the same handler,
            // so only their visibility changes.
            if (mode_ == kShowModeHome) {
                layout_->setVisibleFromNameList({"ReturnButton"}, false, true);
                layout_->setVisibleFromNameList({"equip_return_button"}, true, true);
            }
            break;
        case kShowModeSelect:
        case kShowModeRefining:
        case kShowModeSlotEnchant:
            layout_->setVisibleFromNameList({"RemoveButton"}, false, true);
            layout_->setCommonButtonCallbackShortFromNameList(
                {{"SortButton", sort}, {"ReturnButton", back}, {"equip_return_button", back}});
            break;
        case kShowModeCharacter:
            layout_->setCommonButtonCallbackShortFromNameList({
                {"RemoveButton", [this](engine::Node*) { callBackRemove(); }},
                {"SortButton", sort},
                {"ReturnButton", back},
                {"equip_return_button", back},
            });
            break;
    }
    // The escape key takes the same way out as the return buttons.
    _escapeKeyCallback = [this] { callBackReturn(); };

    list_ = EquipList::create(false, filterOf(mode_), typeRestriction_);
    if (list_) {
        list_->setAnchor({0.5f, 0.5f});
        list_->setAnchorIgnoredForPosition(false);
        list_->_longTapCallback = [this](int uId) { callbackIconTouchLong(uId); };
        layout_->addChildCenter("ListFrame.Node", list_);
        // Reloads now that the list has its anchor and parent, both of which the touch area of the
        // icons is computed from.
        list_->setHideID({});
        list_->_tapCallback = [this](int uId) { callbackIconTouch(uId); };
        if (engine::Node* holder = list_->parent()) {
            // Added beside the list under the same holder, not inside it, so it is not part of the
            // scrolled content.
            scrollBar_ = ScrollBar::create(list_, ScrollBar::kImagePathDefault, true, 0);
            if (scrollBar_) holder->addChild(scrollBar_);
        }
    }

    // Sets the starting key through the same path as the popup, so the list order and the label on
    // the sort frame agree from the start.
    callbackSort(EquipList::kSortEquipmentId);
    sortPopup_ = EquipSortPopup::create([this](EquipList::SortKey key) { callbackSort(key); });
    if (sortPopup_) addChild(sortPopup_, 100);
    setSceneLoadState(nullptr);
    // The first entering ran before the list existed.
    showCount();
    return true;
}

void EquipListScene::onEnter() {
    SceneBase::onEnter();
    if (!list_) return;
    // Row count and offset are taken before the refetch, because reloading replaces the rows and
    // returns to the top.
    const size_t count = list_->getRows().size();
    const engine::Vec2 offset = list_->contentOffset();
    list_->reloadData(true);
    // The old position is kept only if the number of rows is unchanged. With 20 rows before and
    // after, the player stays in place; with 20 before and 17 after, the list starts from the top,
    // as the old offset may no longer fit.
    if (count == list_->getRows().size() && count != 0) list_->setContentOffset(offset);
    showCount();
}

// The count is that of the rows in the list, after hiding and filtering, so it must be called
// again after any refetch that may change them.
void EquipListScene::showCount() {
    if (!layout_ || !list_) return;
    layout_->setLabelStringFromInt("InfoFrame.NowNumText", static_cast<int>(list_->getRows().size()));
    layout_->setLabelStringFromInt("InfoFrame.MaxNumText", kEquipmentMax);
}

void EquipListScene::callbackSort(EquipList::SortKey key) {
    if (list_) list_->setSortKey(key);
    if (layout_) layout_->setLabelString("SortItemFrame.Text", EquipList::getLabelName(key));
}

// ---- buttons ----

void EquipListScene::callBackSell() {
    // The warehouse mode pushes the sell screen and so stays beneath it to be returned to; home
    // mode is replaced by it. The argument tells the sell screen which of the two it came from.
    if (mode_ == kShowModeWarehouse) {
        pushSwitchScene(kSellScreen, {{"warehouse", engine::Value(1)}}, kTransitionAnimationLoading);
    } else {
        replaceScene(kSellScreen, {{"warehouse", engine::Value(0)}}, kTransitionAnimationLoading);
    }
}

void EquipListScene::callBackSort() {
    if (sortPopup_) sortPopup_->open();
}

void EquipListScene::callBackReturn() {
    switch (mode_) {
        // These modes go back to the scene beneath them, so they rely on having been pushed.
        case kShowModeWarehouse:
        case kShowModeSelect:
        case kShowModeCharacter: popSwitchScene(kTransitionAnimationLoading); break;
        default:
            replaceScene(kHomeScreen, {{"view", engine::Value(kHomeViewEquipment)}}, kTransitionAnimationCurtain);
            break;
    }
}

void EquipListScene::callBackRemove() {
    // Zero stands for no piece, which lets one callback serve both choosing and removing.
    if (selectCallback_) selectCallback_(0);
    popSwitchScene(kTransitionAnimationLoading);
}

// ---- the list ----

void EquipListScene::select(int uId) {
    // The callback runs before the pop, so the caller has the choice by the time its screen is
    // shown again. An empty callback is skipped and the scene still closes.
    if (selectCallback_) selectCallback_(uId);
    popSwitchScene(kTransitionAnimationLoading);
}

void EquipListScene::callbackIconTouch(int uId) {
    switch (mode_) {
        case kShowModeCharacter:
            // A piece someone wears must come off its wearer first.
            if (UserCharacter::getOrCreate()->findCharaIdFromEquipId(uId) != 0) return;
            select(uId);
            break;
        case kShowModeHome:
        case kShowModeWarehouse:
            if (engine::Scene* detail = EquipDetailScene::createScene(uId)) pushSwitchScene(detail, kTransitionAnimationLoading);
            break;
        default: select(uId); break;
    }
}

// A hold opens the detail scene in every mode, so a piece can be looked at in the pickers without
// being chosen.
void EquipListScene::callbackIconTouchLong(int uId) {
    if (engine::Scene* detail = EquipDetailScene::createScene(uId)) pushSwitchScene(detail, kTransitionAnimationLoading);
}
