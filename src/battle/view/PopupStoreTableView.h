#pragma once

#include "battle/view/PopupStoreData.h"
#include "engine/ui/TableViewDataSource.h"
#include "ui/TableViewEx.h"

// The in-battle store's list of stone packs, read from the end of the list it is given (the scene
// hands the server's packs over reversed, so the server's first pack is the top row).
class PopupStoreTableView : public TableViewEx, public engine::ui::TableViewDataSource {
public:
    static constexpr float kViewHeight = 240;
    static constexpr float kCellMargin = 4;
    static constexpr const char* kCellNodeName = "node";

    // creation: null for an empty list; the cover layer is borrowed
    static PopupStoreTableView* create(const PopupStoreData::DataSetList& packs, engine::Node* coverLayer);
    bool init(const PopupStoreData::DataSetList& packs, engine::Node* coverLayer);
    using TableViewEx::init;
    PopupStoreTableView() = default;
    ~PopupStoreTableView() override;

    // data source
    engine::Size cellSizeForTable(engine::ui::TableView* table) override { return cellSize_; }
    engine::ui::TableCell* tableCellAtIndex(engine::ui::TableView* table, size_t index) override;
    size_t numberOfCellsInTableView(engine::ui::TableView* table) override { return packs_.size(); }

    // The pack the row at the index shows.
    const PopupStoreData::DataSet& packAt(size_t index) const { return packs_[packs_.size() - 1 - index]; }

private:
    PopupStoreData::DataSetList packs_;
    engine::Size cellSize_;
    engine::Node* coverLayer_ = nullptr;
};
