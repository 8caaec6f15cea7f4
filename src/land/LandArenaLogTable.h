#pragma once

#include <vector>

#include "ui/CSTableView.h"

// The arena facility's log of matches. The town keeps no log yet: its rows are the three sample
// entries the table is made with, each dated today with two sample players and their classes.
class LandArenaLogTable : public CSTableView {
public:
    static constexpr const char* kCellFile = "csb/land/LandArenaListItemLayer.csb";
    static constexpr engine::Size kViewSize{425, 230};
    static constexpr engine::Size kCellSize{420, 124};
    static constexpr const char* kDateFormat = "Y年n月j日";
    static constexpr const char* kSampleName1 = "仮データなのです";
    static constexpr const char* kSampleName2 = "中身ないです";

    static LandArenaLogTable* create() { return engine::createObject<LandArenaLogTable>(); }
    bool init() override;
    using CSTableView::init;
    LandArenaLogTable() = default;

    engine::Size cellSizeForTable(engine::ui::TableView*) override { return kCellSize; }
    size_t numberOfCellsInTableView(engine::ui::TableView*) override { return rows_.size(); }
    void csbDataConvert(CSLoaderEx* layout, size_t index) override;

    const std::vector<int>& getRows() const { return rows_; }

private:
    std::vector<int> rows_;
};
