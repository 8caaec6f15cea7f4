#pragma once

#include <string>
#include <vector>

#include "ui/CSTableView.h"

// A list of conversations to replay, one title per row; a tap pushes the conversation screen over
// the list's screen, which comes back at the same place when the conversation ends. The kinds
// differ only in the rows' background.
class TableRecollectionConversationBase : public CSTableView {
public:
    static constexpr const char* kCellFile = "csb/land/LandConversationListItemLayer.csb";
    static constexpr engine::Size kViewSize{300, 200};
    static constexpr engine::Size kCellSize{290, 65};

    bool init(const std::vector<int>& conversationIds);
    using CSTableView::init;

    // The row's replay, with the button sound.
    void startConversation(size_t row);
    // Pushes the conversation's screen, which pops itself at the end; false when it cannot be
    // made (nothing happens then).
    static bool pushConversation(int conversationId);
    // Tints a row's "background" and what it holds (grey for a row that cannot be chosen).
    static void tintBackground(CSLoaderEx* layout, const engine::Color3& color);

    engine::Size cellSizeForTable(engine::ui::TableView* table) override { return kCellSize; }
    size_t numberOfCellsInTableView(engine::ui::TableView* table) override { return conversationIds_.size(); }
    void csbDataConvert(CSLoaderEx* layout, size_t index) override;

    const std::vector<int>& getConversationIds() const { return conversationIds_; }

protected:
    // The rows' background image; empty keeps the layout's own.
    virtual std::string backgroundImage() const { return ""; }

private:
    std::vector<int> conversationIds_;
};
