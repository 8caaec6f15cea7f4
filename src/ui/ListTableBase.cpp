#include "ui/ListTableBase.h"

#include "engine/Director.h"

bool ListTableBase::init(Callback tap, Callback longPress, float cellHeight) {
    const engine::Size visible = engine::Director::shared().visibleSize();
    cellSize_ = engine::Size(visible.width * kWidthRatio, cellHeight);
    tap_ = std::move(tap);
    longPress_ = std::move(longPress);
    CellCallback onTap, onLongPress;
    if (tap_) {
        onTap = [this](TableViewEx* t, engine::ui::TableCell* c, engine::Touch* e) { callbackTableViewExTouchShort(t, c, e); };
    }
    if (longPress_) {
        onLongPress = [this](TableViewEx* t, engine::ui::TableCell* c, engine::Touch* e) {
            callbackTableViewExTouchKeep(t, c, e);
        };
    }
    const engine::Size view(visible.width * kWidthRatio, visible.height * kHeightRatio);
    if (!initDataList(this, view, std::move(onTap), std::move(onLongPress))) return false;
    setPosition(0, visible.height * kBottomRatio);
    return true;
}

void ListTableBase::callbackTableViewExTouchShort(TableViewEx*, engine::ui::TableCell* cell, engine::Touch* touch) {
    int row = 0, column = 0;
    if (!touchedData(cell, touch, getRowMax(), getDataMax(), row, column)) return;
    Callback tap = tap_;
    tap(column + row * getRowMax());
}

void ListTableBase::callbackTableViewExTouchKeep(TableViewEx*, engine::ui::TableCell* cell, engine::Touch* touch) {
    int row = 0, column = 0;
    if (!touchedData(cell, touch, getRowMax(), getDataMax(), row, column)) return;
    // The held finger's release then starts no glide.
    clearActiveTouches();
    Callback longPress = longPress_;
    longPress(column + row * getRowMax());
}

bool ListTableBase::checkIndex(int index) { return index < getDataMax(); }

bool ListTableBase::checkIndex(int row, int column) { return column + row * getRowMax() < getDataMax(); }

engine::ui::TableCell* ListTableBase::tableCellAtIndex(engine::ui::TableView* table, size_t row) {
    return createRowCell(
        table, row, getRowMax(), getDataMax(), cellSize_, kColumnSpacing, [this](int k) { return createData(k); },
        [this](int k) { return createDataNoneData(k); });
}

size_t ListTableBase::numberOfCellsInTableView(engine::ui::TableView*) { return rowCount(getDataMax(), getRowMax()); }
