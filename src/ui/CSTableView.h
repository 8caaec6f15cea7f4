#pragma once

#include <string>

#include "engine/ui/TableViewDataSource.h"
#include "ui/TableViewEx.h"

class CSLoaderEx;

// The extension family (a TableViewEx) whose cells are layout files. A cell's layout node is
// loaded once and then reused for whatever index the cell shows next, so a subclass's
// csbDataConvert must set everything that differs between indices. A cell file that does not
// load leaves cells without a layout node: csbDataConvert then gets null.
class CSTableView : public TableViewEx, public engine::ui::TableViewDataSource {
public:
    // creation
    bool init(const std::string& cellFile, const engine::Size& viewSize,
              engine::ui::ScrollLayerDirection direction = engine::ui::ScrollLayerDirection::Vertical,
              bool bounceable = true, engine::ui::TableFillOrder order = engine::ui::TableFillOrder::TopDown);
    bool init(const std::string& cellFile, const engine::Size& viewSize, bool bounceable);
    using TableViewEx::init;
    CSTableView() = default;

    const std::string& cellFile() const { return cellFile_; }
    // The layout node of a cell made here, or null.
    static CSLoaderEx* layoutOf(engine::ui::TableCell* cell);
    // The view's rectangle in world space, where icons of its cells may take touches (so that an
    // icon scrolled out of the view does not take touches meant for what lies around it); the
    // view's own rectangle while it has no parent.
    engine::Rect viewRectInWorld() const;

    // data source
    engine::ui::TableCell* tableCellAtIndex(engine::ui::TableView* table, size_t index) override;
    // what a subclass supplies
    engine::Size cellSizeForTable(engine::ui::TableView* table) override = 0;
    size_t numberOfCellsInTableView(engine::ui::TableView* table) override = 0;
    virtual void csbDataConvert(CSLoaderEx* layout, size_t index) = 0;

private:
    std::string cellFile_;
};
