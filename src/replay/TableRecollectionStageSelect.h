#pragma once

#include <map>
#include <string>
#include <vector>

#include "ui/CSTableView.h"

// The stages of the quest state's area with something to replay in the replay's mode (main story
// or side story), in the area's order, each with its icon and name.
class TableRecollectionStageSelect : public CSTableView {
public:
    static constexpr const char* kCellFile = "csb/land/LandConversationListItemLayer.csb";
    static constexpr engine::Size kViewSize{300, 200};
    static constexpr engine::Size kCellSize{290, 65};
    static constexpr float kIconWidth = 79;

    static TableRecollectionStageSelect* create() { return engine::createObject<TableRecollectionStageSelect>(); }
    bool init() override;
    using CSTableView::init;

    int getStageId(size_t row) const { return row < stageIds_.size() ? stageIds_[row] : 0; }
    std::string getStageName(size_t row) const;
    std::vector<int> getConversationIds(size_t row) const;

    engine::Size cellSizeForTable(engine::ui::TableView* table) override { return kCellSize; }
    size_t numberOfCellsInTableView(engine::ui::TableView* table) override { return cellCount_; }
    void csbDataConvert(CSLoaderEx* layout, size_t index) override;

    const std::vector<int>& getStageIds() const { return stageIds_; }

private:
    std::vector<int> stageIds_;
    std::map<int, std::vector<int>> conversationIds_;
    size_t cellCount_ = 0;
};
