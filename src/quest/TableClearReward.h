#pragma once

#include <vector>

#include "ui/CSTableView.h"

// The stages whose clear rewards a continent lists: each cell the reward, its area and whether
// the stage is cleared.
class TableClearReward : public CSTableView {
public:
    static constexpr const char* kCellFile = "csb/story/TableClearReward.csb";
    static constexpr engine::Size kViewSize{377, 238};
    static constexpr engine::Size kCellSize{360, 167.5f};

    static TableClearReward* create(int continentId) { return engine::createObject<TableClearReward>(continentId); }
    bool init(int continentId);
    using CSTableView::init;

    engine::Size cellSizeForTable(engine::ui::TableView* table) override { return kCellSize; }
    size_t numberOfCellsInTableView(engine::ui::TableView* table) override { return stageIds_.size(); }
    void csbDataConvert(CSLoaderEx* layout, size_t index) override;
    const std::vector<int>& stageIds() const { return stageIds_; }

private:
    std::vector<int> stageIds_;
};
