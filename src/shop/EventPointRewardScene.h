#pragma once

#include "shop/EventSceneBase.h"
#include "shop/ShopScreenNames.h"

class EventPointRewardSceneLayer;
class TableEventPointRewardSelect;

// The entered event's point rewards against the points earned in all; display only (the server
// grants them after event quests). Its buttons lead to the point exchange and back to the
// event's quest list.
class EventPointRewardScene : public EventSceneBase {
public:
    static constexpr const char* kScreenName = ShopScreenNames::kEventPointReward;

    static EventPointRewardScene* create() { return engine::createObject<EventPointRewardScene>(); }

    void onEnter() override;
    void callbackPointChangeButton();
    void callbackReturnButton() override;

    EventPointRewardSceneLayer* getLayer() const { return layer_; }
    TableEventPointRewardSelect* getTable() const { return table_; }

private:
    EventPointRewardSceneLayer* layer_ = nullptr;  // a child
    TableEventPointRewardSelect* table_ = nullptr;  // in the layer's "table_bg"
};
