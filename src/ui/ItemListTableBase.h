#pragma once

#include <functional>

#include "engine/ui/TableViewDataSource.h"
#include "ui/TableViewEx.h"

// The extension family (a TableViewEx): a grid of icons, getRowMax() to a row, whose tap and
// long press report the row and column of the icon under the finger. A subclass supplies the
// icons and their number; the slots past the last icon take createIconNoneData (empty unless a
// subclass fills them) and never report a touch.
class ItemListTableBase : public TableViewEx, public engine::ui::TableViewDataSource {
public:
    using Callback = std::function<void(int row, int column)>;

    // The view size the icon lists pass to init.
    static constexpr engine::Size kDefaultTableSize{440, 233};
    static constexpr int kDefaultRowMax = 5;
    static constexpr float kCellWidth = 440;
    static constexpr float kCellHeight = 70;

    // creation: a vertical list filled from the top, bouncing, that lets touches through to
    // what lies below, at y 10
    bool init(Callback tap, Callback longPress, const engine::Size& viewSize);
    using TableViewEx::init;
    ItemListTableBase() = default;

    // The cell callbacks it registers.
    void callbackTableViewExTouchShort(TableViewEx* table, engine::ui::TableCell* cell, engine::Touch* touch);
    void callbackTableViewExTouchKeep(TableViewEx* table, engine::ui::TableCell* cell, engine::Touch* touch);
    bool checkIndex(int index);
    bool checkIndex(int row, int column);

    // data source
    engine::ui::TableCell* tableCellAtIndex(engine::ui::TableView* table, size_t row) override;
    engine::Size cellSizeForTable(engine::ui::TableView* table) override { return cellSize_; }
    size_t numberOfCellsInTableView(engine::ui::TableView* table) override;

    // what a subclass supplies
    virtual engine::Node* createIcon(int index) = 0;
    virtual int getDataMax() = 0;
    virtual engine::Node* createIconNoneData(int index) { return nullptr; }
    virtual int getRowMax() { return kDefaultRowMax; }
    virtual int getKind() = 0;

private:
    engine::Size cellSize_;
    Callback tap_;
    Callback longPress_;
};
