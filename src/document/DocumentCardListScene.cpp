/*
 * Builds the whole screen in one load step, which ends the loading whether or not the layout came
 * up. The layout has to come first, because the list, its scroll bar and the count are placed on
 * it. The sort popup belongs to the scene itself and hands the chosen kind straight to the list.
 */
#include "document/DocumentCardListScene.h"

#include "data/master/CardMaster.h"
#include "data/user/UserCardBook.h"
#include "document/DocumentBookLayout.h"
#include "document/DocumentCardList.h"
#include "document/DocumentScreenNames.h"
#include "equipment/CardSortPopup.h"
#include "room/LandItemListLayout.h"
#include "ui/CSLoaderEx.h"

bool DocumentCardListScene::init() {
    if (!SceneBase::init()) return false;
    setSceneLoadState(&DocumentCardListScene::sceneLoadStateLayout);
    return true;
}

bool DocumentCardListScene::sceneLoadStateLayout() {
    layout_ = DocumentBookLayout::load(this, [this] { callbackSort(nullptr); }, [this] { callbackReturn(nullptr); });
    // Without a layout the step stops here and the popup is not made, which is why callbackSort
    // checks for it.
    if (!layout_) {
        setSceneLoadState(nullptr);
        return true;
    }
    list_ = DocumentCardList::create();
    scrollBar_ = LandItemListLayout::addList(layout_, list_, 5);
    // Every card, from the first row.
    if (list_) list_->sortList(0);
    DocumentCardList* list = list_;
    sortPopup_ = CardSortPopup::create([list](int kind) {
        if (list) list->sortList(kind);
    });
    // The high order keeps the popup above children added with a lower one.
    if (sortPopup_) addChild(sortPopup_, 100);
    // The cards found of all there are, as the records' hub counts them.
    LandItemListLayout::showCount(layout_, kCountTitle, UserCardBook::getOrCreate()->getValueMax(),
                                  CardMaster::getOrCreate()->getValueMax());
    setSceneLoadState(nullptr);
    return true;
}

void DocumentCardListScene::callbackSort(engine::Node*) {
    if (sortPopup_) sortPopup_->open();
}

void DocumentCardListScene::callbackReturn(engine::Node*) { replaceScene(DocumentScreenNames::kDocument, {}, kTransitionAnimationLoading); }
