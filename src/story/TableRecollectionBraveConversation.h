#pragma once

#include <vector>

#include "ui/CSTableView.h"

// The brave episodes: every conversation of type 1, in id order. A seen one shows its title on
// white; one not seen yet shows question marks on grey and cannot be replayed.
class TableRecollectionBraveConversation : public CSTableView {
public:
    static constexpr const char* kCellFile = "csb/land/LandConversationListItemLayer.csb";
    static constexpr engine::Size kViewSize{300, 200};
    static constexpr engine::Size kCellSize{290, 65};
    static constexpr int kBraveConversationType = 1;
    // Eleven full-width question marks.
    static constexpr const char* kUnseenTitle = "？？？？？？？？？？？";

    static TableRecollectionBraveConversation* create() {
        return engine::createObject<TableRecollectionBraveConversation>();
    }
    bool init() override;
    using CSTableView::init;

    // The row's conversation when it has been seen, else 0.
    int getConversationId(size_t row) const;

    engine::Size cellSizeForTable(engine::ui::TableView* table) override { return kCellSize; }
    size_t numberOfCellsInTableView(engine::ui::TableView* table) override { return conversationIds_.size(); }
    void csbDataConvert(CSLoaderEx* layout, size_t index) override;

    const std::vector<int>& getConversationIds() const { return conversationIds_; }

private:
    std::vector<int> conversationIds_;
};
