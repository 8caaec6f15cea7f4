#pragma once

#include <vector>

#include "data/master/EventPointMasterValueEx.h"
#include "ui/CSTableView.h"

// The entered event's point rewards: those still ahead of the points earned in all first, then
// those reached (a threshold equal to the total included), each part in the point table's
// order; the reached ones grey and marked.
class TableEventPointRewardSelect : public CSTableView {
public:
    static constexpr const char* kCellFile = "csb/event/TableEventPointRewardSelect.csb";
    static constexpr engine::Size kViewSize{438, 240};
    static constexpr engine::Size kCellSize{410, 90};

    static TableEventPointRewardSelect* create() { return engine::createObject<TableEventPointRewardSelect>(); }
    bool init() override;
    using CSTableView::init;

    const std::vector<EventPointMasterValueEx::ItemData>& getRewards() const { return rewards_; }
    bool isReached(size_t index) const;

    engine::Size cellSizeForTable(engine::ui::TableView*) override { return kCellSize; }
    size_t numberOfCellsInTableView(engine::ui::TableView*) override { return cellCount_; }
    void csbDataConvert(CSLoaderEx* layout, size_t index) override;

private:
    std::vector<EventPointMasterValueEx::ItemData> rewards_;
    int totalPoint_ = 0;
    size_t cellCount_ = 0;
};
