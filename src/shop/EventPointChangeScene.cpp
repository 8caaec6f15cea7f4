/*
 * Runs the exchange of event points for items. onEnter builds the layout, the table and the
 * confirmation popup; a tap on a row stores the item in selectedIndex_ and opens the popup, whose
 * add button posts that index to the server. The reply is written to the user data first, and
 * callbackExchanged then refreshes the screen from that data, so the screen keeps no points of its
 * own.
 */
#include "shop/EventPointChangeScene.h"

#include "core/HttpClientEx.h"
#include "core/HttpRequestCover.h"
#include "data/ini/ItemUtils.h"
#include "data/user/UserEvent.h"
#include "engine/Director.h"
#include "engine/ui/TableCell.h"
#include "quest/EventManager.h"
#include "shop/EventPointChangeSceneLayer.h"
#include "shop/EventPointScheme.h"
#include "shop/FlashPointChange.h"
#include "shop/PopUpPointChange.h"
#include "shop/ShopScreenNames.h"
#include "shop/TableEventPointChangeSelect.h"
#include "frame/Header.h"

void EventPointChangeScene::onEnter() {
    EventSceneBase::onEnter();
    // onEnter can run again on a scene already built; the layer then stands for the whole set, and
    // nothing is added twice.
    if (layer_) return;
    layer_ = loadLayout(EventPointChangeSceneLayer::create(), heading(),
                        {
                            {"return_button", [this](engine::Node*) { callbackReturnButton(); }},
                            {"reward_button", [this](engine::Node*) { callbackRewardButton(); }},
                        },
                        nullptr);
    if (!layer_) return;
    table_ = TableEventPointChangeSelect::create();
    if (table_) {
        table_->setTouchCallbackFuncForTableCell(
            TouchBase::ShortTouch,
            [this](TableViewEx* table, engine::ui::TableCell* cell, engine::Touch* touch) { callbackTableCell(table, cell, touch); });
        addTable(layer_, "table_bg", table_, true);
    }
    popup_ = PopUpPointChange::create();
    if (popup_) {
        addChild(popup_);
        popup_->setCommonButtonCallbackShort("add_button", [this](engine::Node*) { callbackAddButton(); });
    }
}

void EventPointChangeScene::callbackReturnButton() {
    replaceScene(ShopScreenNames::kEventQuestSelect, {}, kTransitionAnimationLoading);
}

void EventPointChangeScene::callbackRewardButton() {
    replaceScene(ShopScreenNames::kEventPointReward, {}, kTransitionAnimationLoading);
}

void EventPointChangeScene::callbackTableCell(TableViewEx*, engine::ui::TableCell* cell, engine::Touch*) {
    if (!cell || cell->idx() < 0 || !table_ || !popup_) return;
    // The row is a position in the table's index list, not the item's index: with a list of 0, 3,
    // 5, row 1 is item 3, and row 3 is past the end and ignored.
    const std::vector<int> indexes = table_->getIndexList();
    const auto row = static_cast<size_t>(cell->idx());
    if (row >= indexes.size()) return;
    // A grey row (used up elsewhere, or too dear) does nothing.
    if (!EventPointScheme::record().isPointChangeItem(indexes[row])) return;
    selectedIndex_ = indexes[row];
    popup_->open(selectedIndex_);
}

void EventPointChangeScene::callbackAddButton() {
    // Copied now, so that the request and the reward animation speak of the same item whatever
    // selectedIndex_ holds when the reply comes.
    const int index = selectedIndex_;
    const engine::ValueMap params{{"index", engine::Value(index)},
                                  {"id", engine::Value(EventManager::getOrCreate()->getEventManagementId())}};
    // No error callback: a refusal shows the client's own popups, and the cover hears it given up.
    HttpRequestCover::run(
        this,
        [params] {
            return HttpClientEx::getInstance()->sendPost(kPointChangePath, params, [](engine::ValueMap& reply) {
                // The reply must be stored before callbackExchanged runs, since the layer's reload
                // reads the points from this record.
                UserEvent::getOrCreate()->setValue(reply, "event");
                ItemUtils::itemFormatResponse(reply);
            });
        },
        [this, index](HttpRequestCover::Outcome outcome) {
            callbackExchanged(outcome == HttpRequestCover::Outcome::Success, index);
        });
}


void EventPointChangeScene::callbackExchanged(bool exchanged, int index) {
    // The popup closes on both outcomes; only a success goes on to the refresh, the header event
    // and the reward.
    if (popup_) popup_->close();
    if (!exchanged) return;
    if (layer_) layer_->reload();
    if (table_) table_->reloadItems();
    engine::Director::shared().eventDispatcher().dispatchCustom(Header::kEventUpdate);
    if (FlashPointChange* flash = FlashPointChange::create(index)) flash->addParent(this);
}
