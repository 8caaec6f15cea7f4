/*
 * Declares the scene that lists brave episodes for replay, holding its layer, table and scroll bar
 * as plain pointers that stay null until the layout is built on entry.
 */
#pragma once

#include "core/SceneBase.h"

namespace engine::ui {
class TableCell;
}
class RecollectionBraveSceneLayer;
class ScrollBar;
class TableRecollectionBraveConversation;
class TableViewEx;

// The brave episodes: every one in a list, the seen ones to replay and the rest hidden behind
// question marks.
class RecollectionBraveScene : public SceneBase {
public:
    static constexpr const char* kTitle = "エピソード一覧";
    static constexpr engine::Vec2 kTablePosition{15, 5};
    static constexpr engine::Vec2 kScrollBarOffset{0, 5};

    static RecollectionBraveScene* create() { return engine::createObject<RecollectionBraveScene>(); }
    void onEnter() override;
    // Answers true for every touch, whatever its position.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override { return true; }

    // callbacks
    void callbackReturnButton();
    void callbackTableCell(TableViewEx* table, engine::ui::TableCell* cell, engine::Touch* touch);

    // Both getters return null before the first onEnter, and also after it if the part could not
    // be made, so callers must check.
    RecollectionBraveSceneLayer* getLayer() const { return layer_; }
    TableRecollectionBraveConversation* getTable() const { return table_; }

private:
    void createLayout();

    RecollectionBraveSceneLayer* layer_ = nullptr;  // children
    TableRecollectionBraveConversation* table_ = nullptr;
    ScrollBar* scrollBar_ = nullptr;
};
