/*
 * Fills the grid with a subclass's icons and passes taps and long presses on to the two stored
 * callbacks as row and column.
 */
#include "ui/ItemListTableBase.h"

#include "ui/UISound.h"

bool ItemListTableBase::init(Callback tap, Callback longPress, const engine::Size& viewSize) {
    tap_ = std::move(tap);
    longPress_ = std::move(longPress);
    // An empty callback registers no touch handler, which is why the handlers below call theirs
    // without a check. Both must be stored before this line.
    if (!initGrid(kCellSize, viewSize, static_cast<bool>(tap_), static_cast<bool>(longPress_))) return false;
    setPositionY(10);
    return true;
}

void ItemListTableBase::callbackTableViewExTouchShort(TableViewEx*, engine::ui::TableCell* cell, engine::Touch* touch) {
    int row = 0, column = 0;
    if (!touchedData(cell, touch, row, column)) return;
    // The local copy stays alive while it runs, even if the callback replaces tap_ or frees the
    // table.
    Callback tap = tap_;
    tap(row, column);
    UISound::play(UISound::kCommonSheet, UISound::kCommonCue);
}

void ItemListTableBase::callbackTableViewExTouchKeep(TableViewEx*, engine::ui::TableCell* cell, engine::Touch* touch) {
    int row = 0, column = 0;
    if (!touchedData(cell, touch, row, column)) return;
    // The held finger's release then starts no glide.
    clearActiveTouches();
    Callback longPress = longPress_;
    longPress(row, column);
}

engine::ui::TableCell* ItemListTableBase::tableCellAtIndex(engine::ui::TableView* table, size_t row) {
    return createRow(
        table, row, -kColumnSpacing, [this](int k) { return createIcon(k); },
        [this](int k) { return createIconNoneData(k); });
}
