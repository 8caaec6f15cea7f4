#pragma once

#include "shop/EventSceneBase.h"

namespace engine {
class Scene;
namespace ui {
class TableCell;
}
}  // namespace engine
class EventEntranceSceneLayer;
class ScrollBar;
class TableEventSelect;

// The hub of the limited-time events: the periods open now as banners with their dates; a tap
// on the banner of a period still open enters that event's quest list. Its return button leads
// back where the screen was opened from, and its plans button lists the periods to come.
// Entering it forgets the event entered before.
class EventEntranceScene : public EventSceneBase {
public:
    // Where the return button leads: 0 the story map (after the resource check), 1 the stage
    // select, 2 the area select.
    enum ReturnKind { kReturnKindHome = 0, kReturnKindStageSelect = 1, kReturnKindAreaSelect = 2 };
    static constexpr const char* kScreenName = "event-entrance";

    static EventEntranceScene* create(int returnKind) { return engine::createObject<EventEntranceScene>(returnKind); }
    static engine::Scene* createScene(int returnKind);
    bool init(int returnKind);
    using EventSceneBase::init;

    void onEnter() override;
    void callbackReturnButton() override;
    void callbackPlansButton();
    void callbackTableCell(TableViewEx* table, engine::ui::TableCell* cell, engine::Touch* touch);

    int getReturnKind() const { return returnKind_; }
    EventEntranceSceneLayer* getLayer() const { return layer_; }
    TableEventSelect* getTable() const { return table_; }
    ScrollBar* getScrollBar() const { return scrollBar_; }

private:
    EventEntranceSceneLayer* layer_ = nullptr;  // a child
    TableEventSelect* table_ = nullptr;         // in the layer's "table_bg"
    ScrollBar* scrollBar_ = nullptr;            // beside the table, when it has more than one row
    int returnKind_ = kReturnKindHome;
};
