#pragma once

#include <string>

#include "ui/CSTableView.h"

// The support candidates, one row per player: title, name, main-character face with the player's
// level, friend or guest mark, friend level, the friend points a pick brings, and the player's
// characters with their levels. The row count is taken once, when the list is built.
class TableFriendSelect : public CSTableView {
public:
    static constexpr const char* kCellFile = "csb/story/TableFriendSelect.csb";
    static constexpr engine::Size kCellSize{409, 80};
    static constexpr engine::Size kViewSize{433.5f, 240};
    static constexpr engine::Vec2 kPosition{5, 5};
    // The level badge sits this far above where it is made on the face.
    static constexpr float kLevelRaise = 7.0f;
    static constexpr const char* kNoDegree = " --- ";
    // "background.character_icon" + k (k from 1) is the k-th character's slot.
    static std::string characterIconPath(size_t k);

    static TableFriendSelect* create() { return engine::createObject<TableFriendSelect>(); }
    bool init() override;
    using CSTableView::init;
    TableFriendSelect() = default;

    engine::Size cellSizeForTable(engine::ui::TableView* table) override { return cellSize_; }
    size_t numberOfCellsInTableView(engine::ui::TableView* table) override { return rowCount_; }
    void csbDataConvert(CSLoaderEx* layout, size_t index) override;

private:
    size_t rowCount_ = 0;
    engine::Size cellSize_;
};
