#pragma once

#include <string>

#include "ui/CSTableView.h"

// The national ranking's list: a row per ranked player, in rank order. Its row count is the
// ranking's length when the table is made. Each cell shows the rank (the cell layout's own
// "background.rank" text as the format, read once for all cells), the name, the soul total, the
// class emblem and the player's face, with one of four line styles: lines 1 to 3 for the first
// three ranks and line 4 for every later one.
class TableArenaRanking : public CSTableView {
public:
    static constexpr const char* kCellFile = "csb/arena/TableArenaRanking.csb";
    static constexpr engine::Size kViewSize{433.5f, 240};
    static constexpr engine::Size kCellSize{424, 83};
    static constexpr float kClassIconScale = 0.6f;
    static constexpr int kLineStyles = 4;

    static TableArenaRanking* create() { return engine::createObject<TableArenaRanking>(); }
    bool init() override;
    using CSTableView::init;
    TableArenaRanking() = default;

    engine::Size cellSizeForTable(engine::ui::TableView*) override { return kCellSize; }
    size_t numberOfCellsInTableView(engine::ui::TableView*) override { return rowCount_; }
    void csbDataConvert(CSLoaderEx* layout, size_t index) override;

    // The line style a row shows, 1 to 4.
    static int lineOf(size_t index);

private:
    size_t rowCount_ = 0;
    // Read from the first cell filled; a text of the layout, so checked before use.
    std::string rankFormat_;
    bool rankFormatRead_ = false;
};
