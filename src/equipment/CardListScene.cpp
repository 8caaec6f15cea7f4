/*
 * Runs the card list screen in three modes: browsing the box, picking a card for an equipment
 * slot, and picking cards to sell. init only stores its arguments; the load state later builds the
 * layout, list and popups and wires the buttons to suit the mode. Taps on cards come back through
 * callBackCard, which branches on the mode again. The rows are refetched when the scene is entered
 * again and when the sell popup reports back, while the sort popup changes just the filter and its
 * label.
 */
#include "equipment/CardListScene.h"

#include "data/user/UserCard.h"
#include "equipment/CardDetailScene.h"
#include "equipment/CardList.h"
#include "equipment/CardSellCheckPopup.h"
#include "equipment/CardSortPopup.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "ui/CSLoaderEx.h"
#include "ui/ScrollBar.h"
#include "frame/HeaderEx.h"

engine::Scene* CardListScene::createScene(ShowMode mode, SelectCallback callback, const std::vector<int>& markedCardIds) {
    return inPlainScene(create(mode, std::move(callback), markedCardIds));
}

CardListScene* CardListScene::create(ShowMode mode, SelectCallback callback, const std::vector<int>& markedCardIds) {
    return engine::createObject<CardListScene>(mode, std::move(callback), markedCardIds);
}

bool CardListScene::init(ShowMode mode, SelectCallback callback, const std::vector<int>& markedCardIds) {
    if (!SceneBase::init()) return false;
    mode_ = mode;
    selectCallback_ = std::move(callback);
    markedCardIds_ = markedCardIds;
    // Building waits for the load state, so layout_, list_ and the popups stay null until it has
    // run; the handlers test them for that reason.
    setSceneLoadState(&CardListScene::sceneLoadStateLayerLoad);
    return true;
}

bool CardListScene::sceneLoadStateLayerLoad() {
    layout_ = loadLayout(kFile, HeaderEx::create(Header::kHeadingEquipment), {}, nullptr);
    if (!layout_) {
        // With no layout there is nothing to attach to, so loading ends here and the list and
        // popups stay null.
        setSceneLoadState(nullptr);
        return true;
    }

    const CSLoaderEx::Callback sort = [this](engine::Node*) { callBackButtonSort(); };
    const CSLoaderEx::Callback back = [this](engine::Node*) { callBackButtonReturn(); };
    // SellButton is switched on for the box alone; the other two modes leave its visibility as the
    // layout file has it.
    switch (mode_) {
        case kShowModeBox:
            layout_->setVisibleFromNameList({"RemoveButton"}, false, true);
            layout_->setVisibleFromNameList({"SellButton"}, true, true);
            layout_->setCommonButtonCallbackShortFromNameList(
                {{"SellButton", [this](engine::Node*) { callBackButtonSell(); }}, {"SortButton", sort}, {"ReturnButton", back}});
            break;
        case kShowModeSlot:
            layout_->setCommonButtonCallbackShortFromNameList(
                {{"RemoveButton", [this](engine::Node*) { callBackButtonRemove(); }}, {"SortButton", sort}, {"ReturnButton", back}});
            break;
        case kShowModeSell:
            layout_->setVisibleFromNameList({"RemoveButton"}, false, true);
            layout_->setCommonButtonCallbackShortFromNameList({{"SortButton", sort}, {"ReturnButton", back}});
            // Made in sell mode only, so sellPopup_ is null in the other two.
            sellPopup_ = CardSellCheckPopup::create();
            if (sellPopup_) addChild(sellPopup_, 100);
            break;
    }
    _escapeKeyCallback = [this] { callBackButtonReturn(); };

    list_ = CardList::create(markedCardIds_);
    if (list_) {
        list_->setAnchor({0.5f, 0.5f});
        list_->setAnchorIgnoredForPosition(false);
        list_->_tapCallback = [this](int cardId) { callBackCard(cardId); };
        layout_->addChildCenter("ListFrame.ListNode", list_);
        // The list has a parent only after addChildCenter, so this has to follow it. The bar
        // becomes a sibling of the list, not part of its scrolled content.
        if (engine::Node* holder = list_->parent()) {
            scrollBar_ = ScrollBar::create(list_, ScrollBar::kImagePathDefault, false, 0);
            if (scrollBar_) holder->addChild(scrollBar_);
        }
    }
    // Kind 0 lets every card through and gives an empty label.
    callbackSort(0);
    sortPopup_ = CardSortPopup::create([this](int kind) { callbackSort(kind); });
    if (sortPopup_) addChild(sortPopup_, 100);
    setSceneLoadState(nullptr);
    // The first entering ran before the list existed.
    showCount();
    return true;
}

void CardListScene::onEnter() {
    SceneBase::onEnter();
    // The first entering can come before the load state has made the list; the load state then
    // shows the count itself.
    if (!list_) return;
    const size_t count = list_->getShownRows().size();
    const engine::Vec2 offset = list_->contentOffset();
    list_->reloadData(true);
    // The old offset fits only a list of the same length. With 12 rows before and 12 after, the
    // player stays at the same place; with 11 after, the position reloadData leaves is kept.
    if (count == list_->getShownRows().size() && count != 0) list_->setContentOffset(offset);
    showCount();
}

void CardListScene::showCount() {
    if (layout_) layout_->setLabelStringFromInt("InfoFrame.NowNumText", UserCard::getInstance()->getAllNum());
}

void CardListScene::callbackSort(int kind) {
    if (list_) list_->setSortKey(kind);
    if (layout_) layout_->setLabelString("SortItemFrame.Text", CardList::getLabelName(kind));
}

void CardListScene::callBackButtonSell() {
    // Pushed, not replaced, so the box stays underneath and refetches its rows in onEnter when the
    // sell selection is popped.
    if (engine::Scene* sell = createScene(kShowModeSell, {}, {})) pushSwitchScene(sell, kTransitionAnimationLoading);
}

void CardListScene::callBackButtonSort() {
    if (sortPopup_) sortPopup_->open();
}

void CardListScene::callBackButtonReturn() {
    switch (mode_) {
        // The box leaves by replacing itself with the warehouse, whereas the slot and sell modes
        // are pushed onto another scene and must pop back to it.
        case kShowModeBox: replaceScene(kWarehouseScreen, {}, kTransitionAnimationLoading); break;
        case kShowModeSlot:
        case kShowModeSell: popSwitchScene(kTransitionAnimationLoading); break;
    }
}

void CardListScene::callBackButtonRemove() {
    // Card id 0 stands for an empty slot. The callback runs before the pop, so the scene below has
    // the choice before it is shown again.
    if (selectCallback_) selectCallback_(0);
    popSwitchScene(kTransitionAnimationLoading);
}

void CardListScene::callBackCard(int cardId) {
    switch (mode_) {
        case kShowModeBox:
            if (engine::Scene* detail = CardDetailScene::createScene(cardId)) pushSwitchScene(detail, kTransitionAnimationLoading);
            break;
        case kShowModeSlot:
            if (selectCallback_) selectCallback_(cardId);
            popSwitchScene(kTransitionAnimationLoading);
            break;
        case kShowModeSell:
            // The scene stays open after a sale, so several cards can be sold in a row;
            // callBackClose brings the list up to date each time.
            if (sellPopup_) sellPopup_->open(cardId, [this] { callBackClose(); });
            break;
    }
}

void CardListScene::callBackClose() {
    if (list_) list_->reloadData(true);
    showCount();
    // The sale's reply set the money: the header counts to it.
    engine::Director::shared().eventDispatcher().dispatchCustom(Header::kEventUpdate);
}
