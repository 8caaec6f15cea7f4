#pragma once

#include <vector>

#include "ui/CSTableView.h"

// The quests of one stage in the stage map's list, newest released first (an uncleared bonus
// quest above them): name, action-point cost, clear rank or first-clear reward mark, and the
// animated quest icon. A cell's tag is its quest id.
class TableQuestSelect : public CSTableView {
public:
    static constexpr const char* kCellFile = "csb/story/TableQuestSelect.csb";
    static constexpr engine::Size kCellSize{275, 80};
    static constexpr engine::Size kViewSize{294, 240};
    static constexpr engine::Vec2 kPosition{5, 5};
    static constexpr int kQuestIconTag = 999999;
    static constexpr int kRankIconTag = 999998;
    static constexpr float kRankIconScale = 0.35f;
    static constexpr float kNameDrop = 5.0f;

    static TableQuestSelect* create(int stageId) { return engine::createObject<TableQuestSelect>(stageId); }
    bool init(int stageId);
    using CSTableView::init;
    TableQuestSelect() = default;

    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    engine::Size cellSizeForTable(engine::ui::TableView* table) override { return kCellSize; }
    size_t numberOfCellsInTableView(engine::ui::TableView* table) override { return questIds_.size(); }
    void csbDataConvert(CSLoaderEx* layout, size_t index) override;

    const std::vector<int>& questIds() const { return questIds_; }
    int questCount() const { return static_cast<int>(questIds_.size()); }
    // Off, the list cannot be dragged, but taps still reach the cell callback.
    void setDragScroll(bool enabled) { dragScroll_ = enabled; }
    bool dragScroll() const { return dragScroll_; }

private:
    std::vector<int> questIds_;
    bool dragScroll_ = true;
};
