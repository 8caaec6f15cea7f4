#pragma once

#include <vector>

#include "data/user/UserItemValue.h"
#include "ui/CSTableView.h"
#include "ui/CellIcons.h"
#include "ui/UseItemIcon.h"

// The grid of the items the player holds, six icons to a row, one icon per stack of at most 999
// in ascending item id; a tap opens the item's detail. The entries are taken once, as it is made.
class UseItemList : public CSTableView {
public:
    static constexpr int kIconNum = 6;
    static constexpr engine::Size kListSize{423.5f, 230};
    static constexpr engine::Size kCellSize{423.5f, 80};
    static constexpr const char* kCellFile = "csb/land/LandItemListItemLayer.csb";

    static UseItemList* create() { return engine::createObject<UseItemList>(); }
    bool init() override;
    using CSTableView::init;
    UseItemList() = default;

    // Draws the rows from the first one (the table keeps its offset over a reload).
    void reloadData();

    const std::vector<UserItemValueEx>& getEntries() const { return entries_; }
    // The icon of an entry in a drawn row; null when it is not drawn.
    UseItemIcon* iconOf(int index) const { return icons_.find(index); }

    // data source
    engine::Size cellSizeForTable(engine::ui::TableView*) override { return kCellSize; }
    size_t numberOfCellsInTableView(engine::ui::TableView*) override;
    void csbDataConvert(CSLoaderEx* layout, size_t index) override;

    void callbackIconTouch(engine::Node* sender, int itemId);

private:
    std::vector<UserItemValueEx> entries_;
    CellIcons<UseItemIcon> icons_;
};
