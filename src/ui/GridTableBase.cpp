/*
 * Lays a flat list of items out as table rows and maps touches back to row and column. An item's
 * index is column + row * getRowMax(), and row building and touch checks both rely on it. The
 * subclass's counts must be ready before initGrid, which loads the table.
 */
#include "ui/GridTableBase.h"

bool GridTableBase::initGrid(const engine::Size& cellSize, const engine::Size& viewSize, bool tap, bool longPress) {
    // Stored before init, as cellSizeForTable answers from it once the table asks.
    cellSize_ = cellSize;
    if (!init(this, viewSize, nullptr)) return false;
    if (tap) {
        setTouchCallbackFuncForTableCell(ShortTouch, [this](TableViewEx* t, engine::ui::TableCell* c, engine::Touch* e) {
            callbackTableViewExTouchShort(t, c, e);
        });
    }
    if (longPress) {
        setKeepTouchCallbackFuncForTableCell(
            [this](TableViewEx* t, engine::ui::TableCell* c, engine::Touch* e) { callbackTableViewExTouchKeep(t, c, e); },
            kLongPressSeconds);
    }
    setDirection(engine::ui::ScrollLayerDirection::Vertical);
    setVerticalFillOrder(engine::ui::TableFillOrder::TopDown);
    setBounceable(true);
    // Follows the direction and fill order so that the rows are laid out by them.
    reloadData();
    setSwallowTouches(false);
    return true;
}

bool GridTableBase::checkIndex(int index) { return index < getDataMax(); }

// With 12 items, five to a row, row 2 column 1 is item 11 and passes; column 2 would be item 12
// and fails.
bool GridTableBase::checkIndex(int row, int column) { return column + row * getRowMax() < getDataMax(); }

size_t GridTableBase::numberOfCellsInTableView(engine::ui::TableView*) {
    const int count = getDataMax();
    const int n = getRowMax();
    if (n <= 0 || count <= 0) return 0;
    // Rounds up so that a part-filled last row gets a cell: 12 items at five to a row give 2 + 1 =
    // 3.
    return static_cast<size_t>(count / n + (count % n != 0 ? 1 : 0));
}

engine::ui::TableCell* GridTableBase::createRow(engine::ui::TableView* table, size_t row, float spacing,
                                                const std::function<engine::Node*(int)>& make,
                                                const std::function<engine::Node*(int)>& makeNone) {
    engine::ui::TableCell* cell = createTableCellEx(table, row);
    const int n = getRowMax();
    const int count = getDataMax();
    for (int i = 0; i < n; ++i) {
        const int k = i + static_cast<int>(row) * n;
        engine::Node* node = k < count ? make(k) : makeNone(k);
        if (!node) continue;
        convertNodePosForCellCenterPos(node, cellSize_);
        // With five columns and spacing -1.2, column 0 moves 2.4 node widths left, column 2 stays
        // and column 4 moves 2.4 right. The division is whole, so four columns also centre on
        // column 2.
        node->setPositionX(node->positionX() + node->contentSize().width * spacing * static_cast<float>(n / 2 - i));
        cell->addChild(node);
    }
    return cell;
}

// Row and column may be written even when the result is false, so use them only after true.
bool GridTableBase::touchedData(engine::ui::TableCell* cell, engine::Touch* touch, int& row, int& column) {
    if (!cell || cell->idx() < 0) return false;
    row = static_cast<int>(cell->idx());
    column = getTouchCellSubIndex(cell, touch);
    return column != kNoneSubIndex && checkIndex(row, column);
}
