#pragma once

#include "engine/ui/ScrollLayerDelegate.h"

namespace engine::ui {

class TableCell;
class TableView;

// Hears a table view's cells being touched. Empty by default.
class TableViewDelegate : public ScrollLayerDelegate {
public:
    // A tap: pressed and released on the cell without dragging the table.
    virtual void tableCellTouched(TableView* table, TableCell* cell) {}
    // The finger came down on the cell, and left it (lifted, or dragged the table).
    virtual void tableCellHighlight(TableView* table, TableCell* cell) {}
    virtual void tableCellUnhighlight(TableView* table, TableCell* cell) {}
    // The cell goes out of sight and into the queue of free cells.
    virtual void tableCellWillRecycle(TableView* table, TableCell* cell) {}
};

}  // namespace engine::ui
