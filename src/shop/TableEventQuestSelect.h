#pragma once

#include <vector>

#include "ui/CSTableView.h"

class StageMasterValueEx;

// The quests of the entered event's stage that the player has unlocked, in the stage's order,
// each with its difficulty mark, its cost, its rank once cleared and its marker. The stage's
// bonus quest heads the list while it is unlocked and not cleared and every other quest is
// cleared.
class TableEventQuestSelect : public CSTableView {
public:
    static constexpr const char* kCellFile = "csb/event/TableEventQuestSelect.csb";
    static constexpr const char* kButtonImage = "image/UI/frame/09_land/country_frame11.png";
    static constexpr engine::Size kViewSize{294, 240};
    static constexpr engine::Size kCellSize{275, 80};
    static constexpr float kRankIconScale = 0.35f;
    static constexpr int kMarkerTag = 100;

    static TableEventQuestSelect* create() { return engine::createObject<TableEventQuestSelect>(); }
    bool init() override;
    using CSTableView::init;

    const std::vector<int>& getQuestIds() const { return questIds_; }
    // The quest of a row; 0 past the rows.
    int getQuestId(size_t index) const { return index < questIds_.size() ? questIds_[index] : 0; }
    bool hasBonusRow() const { return bonusRow_; }
    // The difficulty of a row from the stage's "event_difficult" numbers, shifted by one below
    // the bonus row; -1 for the bonus row and for a row past the numbers.
    int getDifficulty(size_t index) const;

    engine::Size cellSizeForTable(engine::ui::TableView*) override { return kCellSize; }
    size_t numberOfCellsInTableView(engine::ui::TableView*) override { return questIds_.size(); }
    void csbDataConvert(CSLoaderEx* layout, size_t index) override;

private:
    const StageMasterValueEx& stage() const;

    std::vector<int> questIds_;
    // The stage's own quests (no empty entries) and its difficulty numbers.
    std::vector<int> stageQuestIds_;
    std::vector<int> difficulties_;
    bool bonusRow_ = false;
};
