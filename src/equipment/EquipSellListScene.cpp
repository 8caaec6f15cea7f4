/*
 * Runs the screen on which pieces are picked for sale. Loading builds the list, the confirmation
 * popup and the sort popup, in that order, and ties them together with callbacks. Taps keep
 * selection_ in step with the marks in the list and redraw the totals. The sell button hands the
 * selection to the popup, which comes back through callBackClose() after a sale and through
 * callBackGivenUp() otherwise.
 */
#include "equipment/EquipSellListScene.h"

#include <algorithm>

#include "data/user/UserEquipment.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "equipment/EquipSellCheckPopup.h"
#include "equipment/EquipSortPopup.h"
#include "ui/CSLoaderEx.h"
#include "ui/NumberSprite.h"
#include "ui/ScrollBar.h"
#include "frame/Header.h"
#include "frame/HeaderEx.h"

bool EquipSellListScene::init(int fromWarehouse) {
    if (!SceneBase::init()) return false;
    fromWarehouse_ = fromWarehouse != 0;
    setSceneLoadState(&EquipSellListScene::sceneLoadStateLayerLoad);
    return true;
}

std::vector<int> EquipSellListScene::unsellableUIds() {
    UserEquipment* pieces = UserEquipment::getOrCreate();
    std::vector<int> uIds = pieces->getAllEquipUid();
    for (int uId : pieces->getAllLockUid()) uIds.push_back(uId);
    // std::unique drops only neighbouring duplicates, so the sort must come first: worn {7, 3} and
    // locked {3, 9} become {3, 7, 9}, with the piece that is both listed once.
    std::sort(uIds.begin(), uIds.end());
    uIds.erase(std::unique(uIds.begin(), uIds.end()), uIds.end());
    return uIds;
}

bool EquipSellListScene::sceneLoadStateLayerLoad() {
    // Clears the load step on entry, so that the layout isn't built a second time.
    setSceneLoadState(nullptr);
    layout_ = loadLayout(
        kFile, HeaderEx::create(Header::kHeadingEquipment),
        {
            {"SellButton", [this](engine::Node*) { callBackSell(); }},
            {"SortButton", [this](engine::Node*) { callBackSort(); }},
            {"ReturnButton", [this](engine::Node*) { callBackReturn(); }},
        },
        [this] { callBackReturn(); });
    if (!layout_) return true;

    list_ = EquipList::create(true, EquipList::kFilterNone, 0);
    if (list_) {
        list_->setAnchor({0.5f, 0.5f});
        list_->setAnchorIgnoredForPosition(false);
        list_->_tapCallback = [this](int uId) { callbackIconTouch(uId); };
        layout_->addChildCenter("ListFrame", list_);
        if (engine::Node* holder = list_->parent()) {
            if (ScrollBar* bar = ScrollBar::create(list_, ScrollBar::kImagePathDefault, true, 0)) holder->addChild(bar);
        }
        list_->setHideID(unsellableUIds());
    }
    sellPopup_ = EquipSellCheckPopup::create();
    if (sellPopup_) {
        sellPopup_->_givenUpCallback = [this] { callBackGivenUp(); };
        addChild(sellPopup_, 100);
    }
    // The default order goes in before the sort popup exists, because creating the popup applies
    // the saved choice through the same callback; the other way round, the default would overwrite
    // it.
    callbackSort(EquipList::kSortEquipmentId);
    sortPopup_ = EquipSortPopup::create([this](EquipList::SortKey key) { callbackSort(key); });
    if (sortPopup_) addChild(sortPopup_, 100);
    showCount();
    sellLayoutUpdate();
    return true;
}

void EquipSellListScene::showCount() {
    // Every piece owned, the unsellable ones too.
    layout_->setLabelStringFromInt("InfoFrame.NowNumText", static_cast<int>(UserEquipment::getOrCreate()->getValue().size()));
    layout_->setLabelStringFromInt("InfoFrame.MaxNumText", kEquipmentMax);
}

void EquipSellListScene::callbackSort(EquipList::SortKey key) {
    if (list_) list_->setSortKey(key);
    if (layout_) layout_->setLabelString("SortItemFrame.Text", EquipList::getLabelName(key));
}

void EquipSellListScene::callbackIconTouch(int uId) {
    if (!list_) return;
    auto chosen = std::find(selection_.begin(), selection_.end(), uId);
    // Erasing first frees a place, so a chosen piece can be unmarked even at the limit: with ten
    // chosen, the size falls to nine and selectIcon() is reached. An eleventh piece finds ten, the
    // call is skipped, and it is neither marked nor added.
    if (chosen != selection_.end()) selection_.erase(chosen);
    // A chosen piece leaves both selections; a new one joins both while fewer than ten are chosen.
    if (static_cast<int>(selection_.size()) < kSelectMax && list_->selectIcon(uId)) selection_.push_back(uId);
    sellLayoutUpdate();
}

void EquipSellListScene::sellLayoutUpdate() {
    if (!layout_) return;
    const auto [gold, rings] = EquipSellCheckPopup::totalsOf(selection_);
    // The first pair spells out its type because the element type can't be deduced from bare
    // braces.
    for (const auto& [path, total] : {std::pair<const char*, int>{"CoinFrame.NumNode", gold}, {"RingFrame.NumNode", rings}}) {
        engine::Node* place = layout_->searchChild(path);
        if (!place) continue;
        place->removeAllChildren();
        if (NumberSprite* number = NumberSprite::create(total)) {
            number->setName(kNumberName);
            layout_->addChildCenter(path, number);
        }
    }
}

void EquipSellListScene::callBackSell() {
    if (!sellPopup_ || selection_.empty()) return;
    sellPopup_->open(selection_, [this] { callBackClose(); });
}

void EquipSellListScene::callBackSort() {
    if (sortPopup_) sortPopup_->open();
}

void EquipSellListScene::callBackReturn() {
    if (fromWarehouse_) {
        popSwitchScene(kTransitionAnimationLoading);
    } else {
        replaceScene(kListScreen, {{"mode", engine::Value(0)}}, kTransitionAnimationLoading);
    }
}

void EquipSellListScene::callBackClose() {
    // Emptied before sellLayoutUpdate() runs, since totalsOf() looks up a row for each chosen u_id
    // and the sold pieces are no longer owned. The popup is still open here and closes once this
    // method returns.
    selection_.clear();
    engine::Director::shared().eventDispatcher().dispatchCustom(Header::kEventUpdate);
    if (list_) {
        list_->clearSelect();
        list_->reloadData(true);
    }
    // The totals and the count at once, rather than at the next visit.
    sellLayoutUpdate();
    showCount();
}

void EquipSellListScene::callBackGivenUp() {
    if (!list_) return;
    // Read before the reload and put back after it, so that the list stays where the player had
    // scrolled.
    const engine::Vec2 offset = list_->contentOffset();
    list_->reloadData(true);
    list_->setContentOffset(offset);
    sellLayoutUpdate();
    showCount();
}
