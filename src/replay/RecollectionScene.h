#pragma once

#include "core/SceneBase.h"

namespace engine::ui {
class TableCell;
}
class RecollectionSceneLayer;
class ScrollBar;
class TableRecollectionSelect;
class TableViewEx;

// The replay menu, opened from the land map: story, event, character-quest, side-story and brave
// replays, each a row that leaves the screen for its own list. It finishes loading once the update
// check has been answered, so the lists read refreshed tables.
class RecollectionScene : public SceneBase {
public:
    // The land map, a screen above, by its SceneFactory name.
    static constexpr const char* kLandScreen = "land";
    static constexpr engine::Vec2 kTablePosition{15, 5};
    static constexpr engine::Vec2 kScrollBarOffset{0, 5};

    static RecollectionScene* create() { return engine::createObject<RecollectionScene>(); }
    bool init() override;
    bool sceneLoadStateStart();
    void onEnter() override;

    // callbacks
    void callbackReturnButton();
    void callbackTableCell(TableViewEx* table, engine::ui::TableCell* cell, engine::Touch* touch);
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override { return true; }

    RecollectionSceneLayer* getLayer() const { return layer_; }
    TableRecollectionSelect* getTable() const { return table_; }

private:
    RecollectionSceneLayer* layer_ = nullptr;  // children
    TableRecollectionSelect* table_ = nullptr;
    ScrollBar* scrollBar_ = nullptr;
};
