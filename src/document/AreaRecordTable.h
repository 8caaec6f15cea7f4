#pragma once

#include <vector>

#include "data/user/UserStageValueEx.h"
#include "ui/CSTableView.h"

// The first clears of the story stages, one record per cell in stage order: the stage, the main
// character's look and level at that clear, the party's characters and the date and time. Only
// the records of difficulty 1 are shown, and no stage of an event or a character quest.
class AreaRecordTable : public CSTableView {
public:
    static constexpr const char* kCellFile = "csb/land/LandAreaRecordItemLayer.csb";
    static constexpr engine::Size kViewSize{409, 230};
    static constexpr engine::Size kCellSize{409, 124};
    static constexpr int kDifficultyShown = 1;
    static constexpr int kPartyPlaces = 5;

    static AreaRecordTable* create() { return engine::createObject<AreaRecordTable>(); }
    bool init() override;
    using CSTableView::init;
    AreaRecordTable() = default;

    engine::Size cellSizeForTable(engine::ui::TableView*) override { return kCellSize; }
    size_t numberOfCellsInTableView(engine::ui::TableView*) override { return records_.size(); }
    void csbDataConvert(CSLoaderEx* layout, size_t index) override;

    const std::vector<UserStageValueEx>& getRecords() const { return records_; }
    // The clear time as the cell shows it: the date ("Y/m/d") and the hour and minutes ("G：i").
    static std::string dateText(long date);
    static std::string timeText(long date);

private:
    std::vector<UserStageValueEx> records_;
};
