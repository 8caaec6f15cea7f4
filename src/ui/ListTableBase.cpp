/*
 * Sizes a grid from the visible screen area and turns touches on its cells into data indices.
 * touchedData finds row and column for both gestures, which then call the stored callback;
 * createRow fills each row through the subclass's createData and createDataNoneData.
 */
#include "ui/ListTableBase.h"

#include "engine/Director.h"

bool ListTableBase::init(Callback tap, Callback longPress, float cellHeight) {
    const engine::Size visible = engine::Director::shared().visibleSize();
    tap_ = std::move(tap);
    longPress_ = std::move(longPress);
    // On a visible area of 1000x600 the view is 800x420 and sits at y 60.
    const engine::Size cell(visible.width * kWidthRatio, cellHeight);
    const engine::Size view(visible.width * kWidthRatio, visible.height * kHeightRatio);
    // The flags are read from the members because the parameters have already been moved from.
    if (!initGrid(cell, view, static_cast<bool>(tap_), static_cast<bool>(longPress_))) return false;
    setPosition(0, visible.height * kBottomRatio);
    return true;
}

void ListTableBase::callbackTableViewExTouchShort(TableViewEx*, engine::ui::TableCell* cell, engine::Touch* touch) {
    int row = 0, column = 0;
    if (!touchedData(cell, touch, row, column)) return;
    // Calling a local copy keeps the function alive even if the callback destroys this list.
    Callback tap = tap_;
    // With one column the index equals the row. A subclass answering 3 from getRowMax gets 7 for
    // row 2, column 1.
    tap(column + row * getRowMax());
}

void ListTableBase::callbackTableViewExTouchKeep(TableViewEx*, engine::ui::TableCell* cell, engine::Touch* touch) {
    int row = 0, column = 0;
    if (!touchedData(cell, touch, row, column)) return;
    // The held finger's release then starts no glide.
    clearActiveTouches();
    Callback longPress = longPress_;
    longPress(column + row * getRowMax());
}

engine::ui::TableCell* ListTableBase::tableCellAtIndex(engine::ui::TableView* table, size_t row) {
    return createRow(
        table, row, kColumnSpacing, [this](int k) { return createData(k); },
        [this](int k) { return createDataNoneData(k); });
}
