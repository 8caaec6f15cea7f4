#pragma once

#include <vector>

#include "ui/CSTableView.h"

// The quests of an evolution's stage that the player has been given, the stage's last first,
// numbered from the count listed down to 1, with their action points and clear marks.
class TableEvolutionQuest : public CSTableView {
public:
    static constexpr const char* kCellFile = "csb/story/TableEvolutionQuest.csb";
    static constexpr engine::Size kViewSize{300, 235};
    static constexpr engine::Size kCellSize{300, 95};
    static constexpr float kPositionY = 8;

    static TableEvolutionQuest* create(int stageId) { return engine::createObject<TableEvolutionQuest>(stageId); }
    bool init(int stageId);
    using CSTableView::init;

    engine::Size cellSizeForTable(engine::ui::TableView*) override { return kCellSize; }
    size_t numberOfCellsInTableView(engine::ui::TableView*) override { return static_cast<size_t>(listed_); }
    void csbDataConvert(CSLoaderEx* layout, size_t index) override;
    // The quest a row shows; 0 past the list.
    int getQuestIdFromCellIdx(long index) const;
    const std::vector<int>& getQuestIds() const { return questIds_; }

private:
    std::vector<int> questIds_;
    int listed_ = 0;
};
