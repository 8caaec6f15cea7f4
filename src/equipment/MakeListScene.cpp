/*
 * Lets the player pick a recipe and hands its id to the callback given at creation. init stores
 * that callback and sets the load state, which then builds the layout, the list and the two popups
 * and wires them to this scene. A tap on a makeable row reports the id and pops the scene, other
 * row touches open the detail popup, and a chosen sort key goes to both the heading label and the
 * list.
 */
#include "equipment/MakeListScene.h"

#include "equipment/EquipSortPopup.h"
#include "equipment/MakeDetailPopup.h"
#include "equipment/MakeList.h"
#include "ui/CSLoaderEx.h"
#include "ui/ScrollBar.h"
#include "ui/UISound.h"
#include "frame/HeaderEx.h"

engine::Scene* MakeListScene::createScene(DecideCallback decide) { return inPlainScene(create(std::move(decide))); }

MakeListScene* MakeListScene::create(DecideCallback decide) { return engine::createObject<MakeListScene>(std::move(decide)); }

bool MakeListScene::init(DecideCallback decide) {
    if (!SceneBase::init()) return false;
    decide_ = std::move(decide);
    setSceneLoadState(&MakeListScene::sceneLoadStateLayerLoad);
    return true;
}

bool MakeListScene::sceneLoadStateLayerLoad() {
    // The state clears itself first, so the build is over after one run whichever return is taken.
    setSceneLoadState(nullptr);
    layout_ = loadLayout(
        kFile, HeaderEx::create(Header::kHeadingEquipment),
        {
            {"SortButton", [this](engine::Node*) { callBackSortBtn(); }},
            {"ReturnButton", [this](engine::Node*) { callBackReturn(); }},
        },
        [this] { callBackReturn(); });
    // Without a layout nothing else is built. The member pointers stay null, which is why the
    // callbacks below test them.
    if (!layout_) return true;
    layout_->setVisibleFromNameList({"InfoFrame"}, false, false);
    layout_->setLabelString("SortKindFrame01.Text", "");

    list_ = MakeList::create();
    if (list_) {
        // The anchor is put in the middle and made to count for the position, so that
        // addChildCenter centres the list by its own middle.
        list_->setAnchor({0.5f, 0.5f});
        list_->setAnchorIgnoredForPosition(false);
        list_->_tapCallback = [this](int id) { callbackTableShort(id); };
        list_->_longTapCallback = [this](int id) { callbackTableLong(id); };
        list_->reloadData(false);
        layout_->addChildCenter("ListFrame.Node", list_);
        // The parent exists only once the list has been added to the layout. The bar becomes a
        // sibling of the list, so it does not scroll along with the rows.
        if (engine::Node* holder = list_->parent()) {
            if (ScrollBar* bar = ScrollBar::create(list_, ScrollBar::kImagePathDefault, true, 0)) holder->addChild(bar);
        }
    }
    detailPopup_ = MakeDetailPopup::create();
    if (detailPopup_) addChild(detailPopup_, 100);
    // A saved choice applies at once; the keys this list cannot sort by fall back to none.
    sortPopup_ = EquipSortPopup::create([this](EquipList::SortKey key) { callbackSort(key); });
    if (sortPopup_) {
        addChild(sortPopup_, 100);
        sortPopup_->setButtonEnable(EquipList::kSortRefining, false);
        sortPopup_->setButtonEnable(EquipList::kSortDate, false);
    }
    return true;
}

void MakeListScene::callBackSortBtn() {
    if (sortPopup_) sortPopup_->open();
}

void MakeListScene::callBackReturn() { popSwitchScene(kTransitionAnimationLoading); }

void MakeListScene::callbackTableShort(int equipmentId) {
    UISound::play(5, 1);
    // The id is reported before the pop, while this scene and its stored callback are still in
    // place.
    if (decide_) decide_(equipmentId);
    popSwitchScene(kTransitionAnimationLoading);
}

void MakeListScene::callbackTableLong(int equipmentId) {
    if (detailPopup_) detailPopup_->open(equipmentId);
}

void MakeListScene::callbackSort(EquipList::SortKey key) {
    // getLabelName gives nullptr for a key it has no name for; the label then gets an empty
    // string.
    if (layout_) layout_->setLabelString("SortKindFrame01.Text", MakeList::getLabelName(key) ? MakeList::getLabelName(key) : "");
    if (list_) list_->setSortKey(key);
}
