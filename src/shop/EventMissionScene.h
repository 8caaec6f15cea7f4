#pragma once

#include "shop/EventSceneBase.h"
#include "shop/ShopScreenNames.h"

class EventMissionSceneLayer;
class TableEventMission;

// The entered event's missions and whether each is achieved; its return button leads back to
// the event's quest list. It asks nothing of the server but the update check.
class EventMissionScene : public EventSceneBase {
public:
    static constexpr const char* kScreenName = ShopScreenNames::kEventMission;

    static EventMissionScene* create() { return engine::createObject<EventMissionScene>(); }

    void onEnter() override;
    void callbackReturnButton() override;

    EventMissionSceneLayer* getLayer() const { return layer_; }
    TableEventMission* getTable() const { return table_; }

private:
    EventMissionSceneLayer* layer_ = nullptr;  // a child
    TableEventMission* table_ = nullptr;       // in the layer's "table_bg"
};
