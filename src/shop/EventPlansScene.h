#pragma once

#include "shop/EventSceneBase.h"
#include "shop/ShopScreenNames.h"

class EventPlansSceneLayer;
class ScrollBar;
class TableEventSelect;

// The periods still to come, each with a check box that asks the server to tell the player when
// it opens. Its return button leads to the entrance, which then returns to the stage select.
class EventPlansScene : public EventSceneBase {
public:
    static constexpr const char* kScreenName = ShopScreenNames::kEventPlans;

    static EventPlansScene* create() { return engine::createObject<EventPlansScene>(); }

    void onEnter() override;
    void callbackReturnButton() override;

    EventPlansSceneLayer* getLayer() const { return layer_; }
    TableEventSelect* getTable() const { return table_; }
    ScrollBar* getScrollBar() const { return scrollBar_; }

private:
    EventPlansSceneLayer* layer_ = nullptr;  // a child
    TableEventSelect* table_ = nullptr;      // in the layer's "table_bg"
    ScrollBar* scrollBar_ = nullptr;
};
