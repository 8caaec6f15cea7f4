#pragma once

#include <string>

#include "engine/ui/TableViewDataSource.h"
#include "ui/CSLoaderEx.h"

namespace engine::ui {
class TableView;
}
class ScrollBar;

// What the item list and the avatar list share: a layout whose "Frame.TablePanel" holds a table
// of "csb/store/ProductsPurchase/ProductsPurchaseCell.csb" cells, the first offer on top.
class ProductsPurchaseListLayer : public CSLoaderEx, public engine::ui::TableViewDataSource {
public:
    static constexpr const char* kCellFile = "csb/store/ProductsPurchase/ProductsPurchaseCell.csb";
    static constexpr const char* kPanelPath = "Frame.TablePanel";
    static constexpr int kPopupZ = 8;

    bool init(const std::string& file);

    engine::Size cellSizeForTable(engine::ui::TableView* table) override;
    engine::ui::TableCell* tableCellAtIndex(engine::ui::TableView* table, size_t index) override;
    size_t numberOfCellsInTableView(engine::ui::TableView* table) override { return offerCount(); }

    engine::ui::TableView* tableView() const { return table_; }
    // The layout of the cell that shows the offer of that number (null when not shown).
    CSLoaderEx* cellOfOffer(size_t offer) const;

protected:
    virtual size_t offerCount() const = 0;
    // Fills one cell with the offer of that number (reply order).
    virtual void attachCellLayer(CSLoaderEx* cell, size_t offer) = 0;
    // The screen the purchase popups go on.
    engine::Node* screen() const;

private:
    engine::Size cellSize_;
    engine::ui::TableView* table_ = nullptr;  // a child of the panel
};
