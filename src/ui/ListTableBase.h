#pragma once

#include <functional>

#include "ui/GridTableBase.h"

// The extension family (a TableViewEx): a one-column list over most of the screen whose tap and
// long press report the data index of the row. A subclass supplies the rows' nodes and their
// number. Its tap plays no sound of its own.
class ListTableBase : public GridTableBase {
public:
    using Callback = std::function<void(int index)>;

    // Shares of the visible size: the view is 0.8 W x 0.7 H at y 0.1 H, its rows 0.8 W wide.
    static constexpr float kWidthRatio = 0.8f;
    static constexpr float kHeightRatio = 0.7f;
    static constexpr float kBottomRatio = 0.1f;

    // creation: rows of `cellHeight`
    bool init(Callback tap, Callback longPress, float cellHeight);
    using TableViewEx::init;
    ListTableBase() = default;

    void callbackTableViewExTouchShort(TableViewEx* table, engine::ui::TableCell* cell, engine::Touch* touch) override;
    void callbackTableViewExTouchKeep(TableViewEx* table, engine::ui::TableCell* cell, engine::Touch* touch) override;
    engine::ui::TableCell* tableCellAtIndex(engine::ui::TableView* table, size_t row) override;

    // what a subclass supplies
    virtual engine::Node* createData(int index) = 0;
    virtual engine::Node* createDataNoneData(int index) { return nullptr; }
    int getRowMax() override { return 1; }

private:
    Callback tap_;
    Callback longPress_;
};
