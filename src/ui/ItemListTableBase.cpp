#include "ui/ItemListTableBase.h"

#include "ui/UISound.h"

bool ItemListTableBase::init(Callback tap, Callback longPress, const engine::Size& viewSize) {
    cellSize_ = engine::Size(kCellWidth, kCellHeight);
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
    if (!initDataList(this, viewSize, std::move(onTap), std::move(onLongPress))) return false;
    setPositionY(10);
    return true;
}

void ItemListTableBase::callbackTableViewExTouchShort(TableViewEx*, engine::ui::TableCell* cell, engine::Touch* touch) {
    int row = 0, column = 0;
    if (!touchedData(cell, touch, getRowMax(), getDataMax(), row, column)) return;
    Callback tap = tap_;
    tap(row, column);
    UISound::play(UISound::kCommonSheet, UISound::kCommonCue);
}

void ItemListTableBase::callbackTableViewExTouchKeep(TableViewEx*, engine::ui::TableCell* cell, engine::Touch* touch) {
    int row = 0, column = 0;
    if (!touchedData(cell, touch, getRowMax(), getDataMax(), row, column)) return;
    // The held finger's release then starts no glide.
    clearActiveTouches();
    Callback longPress = longPress_;
    longPress(row, column);
}

bool ItemListTableBase::checkIndex(int index) { return index < getDataMax(); }

bool ItemListTableBase::checkIndex(int row, int column) { return column + row * getRowMax() < getDataMax(); }

engine::ui::TableCell* ItemListTableBase::tableCellAtIndex(engine::ui::TableView* table, size_t row) {
    return createRowCell(
        table, row, getRowMax(), getDataMax(), cellSize_, -kColumnSpacing, [this](int k) { return createIcon(k); },
        [this](int k) { return createIconNoneData(k); });
}

size_t ItemListTableBase::numberOfCellsInTableView(engine::ui::TableView*) { return rowCount(getDataMax(), getRowMax()); }
