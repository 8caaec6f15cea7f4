#pragma once

#include <cstddef>

#include "engine/Geometry.h"

namespace engine::ui {

class TableCell;
class TableView;

// What a table view shows: how many cells, how big each is, and the cell for an index.
class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    // Every cell's size, unless the per-index size says otherwise.
    virtual Size cellSizeForTable(TableView* table) { return {}; }
    // Zero-height (or zero-width) cells are allowed; they are never shown.
    virtual Size tableCellSizeForIndex(TableView* table, size_t index) { return cellSizeForTable(table); }
    // A cell for the index: one taken from `dequeueCell`, or a new one.
    virtual TableCell* tableCellAtIndex(TableView* table, size_t index) = 0;
    virtual size_t numberOfCellsInTableView(TableView* table) = 0;
};

}  // namespace engine::ui
