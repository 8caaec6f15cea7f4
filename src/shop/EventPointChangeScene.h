#pragma once

#include "shop/EventSceneBase.h"
#include "shop/ShopScreenNames.h"

namespace engine::ui {
class TableCell;
}
class EventPointChangeSceneLayer;
class PopUpPointChange;
class TableEventPointChangeSelect;

// The entered event's point exchange: the items not used up, those affordable bright; a tap on
// one opens its confirmation, and confirming exchanges it with the server under the request
// cover, then plays its reward and shows the list and points as the reply left them. A failed
// exchange shows no reward and changes nothing.
class EventPointChangeScene : public EventSceneBase {
public:
    static constexpr const char* kScreenName = ShopScreenNames::kEventPointChange;
    static constexpr const char* kPointChangePath = "/event/point_change_conf.php";

    static EventPointChangeScene* create() { return engine::createObject<EventPointChangeScene>(); }

    void onEnter() override;
    void callbackReturnButton() override;
    void callbackRewardButton();
    void callbackTableCell(TableViewEx* table, engine::ui::TableCell* cell, engine::Touch* touch);
    void callbackAddButton();

    int getSelectedIndex() const { return selectedIndex_; }
    EventPointChangeSceneLayer* getLayer() const { return layer_; }
    TableEventPointChangeSelect* getTable() const { return table_; }
    PopUpPointChange* getPopup() const { return popup_; }

private:
    // The reply of an exchange, once applied (or the request given up).
    void callbackExchanged(bool exchanged, int index);

    int selectedIndex_ = 0;
    EventPointChangeSceneLayer* layer_ = nullptr;  // children
    TableEventPointChangeSelect* table_ = nullptr;
    PopUpPointChange* popup_ = nullptr;
};
