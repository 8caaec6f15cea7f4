#pragma once

#include <vector>

#include "ui/CSTableView.h"

// One cell per character family with a character quest, in root id order: the stage's name, the
// cost of its furthest released quest and the character's quest icon; a family whose quests are
// still locked is grey with its release condition.
class TableCharacterQuestSelect : public CSTableView {
public:
    static constexpr const char* kCellFile = "csb/story/TableQuestSelect.csb";
    static constexpr engine::Size kCellSize{275, 80};
    static constexpr engine::Size kViewSize{294, 240};
    static constexpr int kQuestIconTag = 99999;
    // The release condition's label, removed again when the cell is filled anew.
    static constexpr int kReleaseLabelTag = 99998;
    static constexpr const char* kReleasePrefix = "解放条件：";

    static TableCharacterQuestSelect* create() { return engine::createObject<TableCharacterQuestSelect>(); }
    bool init();
    using CSTableView::init;
    TableCharacterQuestSelect() = default;

    engine::Size cellSizeForTable(engine::ui::TableView* table) override { return kCellSize; }
    size_t numberOfCellsInTableView(engine::ui::TableView* table) override { return rootIds_.size(); }
    void csbDataConvert(CSLoaderEx* layout, size_t index) override;
    virtual std::vector<int> getCharacterRootIds() const { return rootIds_; }

    // The quest a cell shows the cost of: the last of the stage's quests the player has.
    static int displayQuestId(int stageId);

private:
    std::vector<int> rootIds_;
};
