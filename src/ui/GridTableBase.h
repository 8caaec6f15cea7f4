#pragma once

#include <functional>

#include "engine/ui/TableViewDataSource.h"
#include "ui/TableViewEx.h"

// The extension family (a TableViewEx): the part that the icon grid and the one-column list
// share. getDataMax() items stand getRowMax() to a row, each row's nodes centred in the cell and
// spread about the centre column; a tap and a long press on a node go to the subclass's cell
// callbacks, never for an empty slot.
class GridTableBase : public TableViewEx, public engine::ui::TableViewDataSource {
public:
    // Columns stand this many node widths apart; a held node reports after kLongPressSeconds.
    static constexpr float kColumnSpacing = 1.2f;
    static constexpr float kLongPressSeconds = 1.0f;

    // The cell callbacks a subclass registers through initGrid.
    virtual void callbackTableViewExTouchShort(TableViewEx* table, engine::ui::TableCell* cell,
                                               engine::Touch* touch) = 0;
    virtual void callbackTableViewExTouchKeep(TableViewEx* table, engine::ui::TableCell* cell,
                                              engine::Touch* touch) = 0;
    bool checkIndex(int index);
    bool checkIndex(int row, int column);

    // data source
    engine::Size cellSizeForTable(engine::ui::TableView* table) override { return cellSize_; }
    size_t numberOfCellsInTableView(engine::ui::TableView* table) override;

    // what a subclass supplies
    virtual int getDataMax() = 0;
    virtual int getRowMax() = 0;

protected:
    // The common set-up: cells of `cellSize`; the short callback on a tap and the keep callback
    // on a hold, each when asked for; vertical, filled from the top, bouncing, reloaded, and
    // letting touches through to what lies below.
    bool initGrid(const engine::Size& cellSize, const engine::Size& viewSize, bool tap, bool longPress);
    // A row: `make` for a data index below getDataMax(), else `makeNone`; each node centred and
    // then moved `spacing` node widths per column from the centre column (negative spacing puts
    // column 0 leftmost). Null nodes leave their slot empty.
    engine::ui::TableCell* createRow(engine::ui::TableView* table, size_t row, float spacing,
                                     const std::function<engine::Node*(int)>& make,
                                     const std::function<engine::Node*(int)>& makeNone);
    // The row and column of the node under the touch; false for no node or an empty slot.
    bool touchedData(engine::ui::TableCell* cell, engine::Touch* touch, int& row, int& column);

private:
    engine::Size cellSize_;
};
