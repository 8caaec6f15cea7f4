#pragma once

#include <functional>

#include "ui/GridTableBase.h"

// The extension family (a TableViewEx): a grid of icons, five to a row, whose tap (with the
// common tap sound) and long press report the row and column of the icon under the finger. A
// subclass supplies the icons and their number; the slots past the last icon take
// createIconNoneData (empty unless a subclass fills them) and never report a touch.
class ItemListTableBase : public GridTableBase {
public:
    using Callback = std::function<void(int row, int column)>;

    // The view size the icon lists pass to init.
    static constexpr engine::Size kDefaultTableSize{440, 233};
    static constexpr int kDefaultRowMax = 5;
    static constexpr engine::Size kCellSize{440, 70};

    // creation: at y 10
    bool init(Callback tap, Callback longPress, const engine::Size& viewSize);
    using TableViewEx::init;
    ItemListTableBase() = default;

    void callbackTableViewExTouchShort(TableViewEx* table, engine::ui::TableCell* cell, engine::Touch* touch) override;
    void callbackTableViewExTouchKeep(TableViewEx* table, engine::ui::TableCell* cell, engine::Touch* touch) override;
    engine::ui::TableCell* tableCellAtIndex(engine::ui::TableView* table, size_t row) override;

    // what a subclass supplies
    virtual engine::Node* createIcon(int index) = 0;
    virtual engine::Node* createIconNoneData(int index) { return nullptr; }
    int getRowMax() override { return kDefaultRowMax; }
    virtual int getKind() = 0;

private:
    Callback tap_;
    Callback longPress_;
};
