#pragma once

#include <vector>

#include "data/master/EventPointMasterValueEx.h"
#include "ui/CSTableView.h"

// The entered event's exchange items that are not used up, in the point table's order; those
// the player can take now are drawn bright with a black price, the others grey with a red one.
class TableEventPointChangeSelect : public CSTableView {
public:
    static constexpr const char* kCellFile = "csb/event/TableEventPointChangeSelect.csb";
    static constexpr engine::Size kViewSize{438, 240};
    static constexpr engine::Size kCellSize{410, 90};

    static TableEventPointChangeSelect* create() { return engine::createObject<TableEventPointChangeSelect>(); }
    bool init() override;
    using CSTableView::init;
    // Takes the items again from the tables (after an exchange) and redraws.
    void reloadItems();

    // The exchange index of each row.
    virtual std::vector<int> getIndexList() const { return indexes_; }
    const std::vector<EventPointMasterValueEx::ItemData>& getItems() const { return items_; }

    engine::Size cellSizeForTable(engine::ui::TableView*) override { return kCellSize; }
    size_t numberOfCellsInTableView(engine::ui::TableView*) override { return cellCount_; }
    void csbDataConvert(CSLoaderEx* layout, size_t index) override;

private:
    void takeItems();

    std::vector<EventPointMasterValueEx::ItemData> items_;
    std::vector<int> indexes_;
    size_t cellCount_ = 0;
};
