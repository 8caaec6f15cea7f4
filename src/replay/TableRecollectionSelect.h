/*
 * Declares the replay menu's table, whose rows are plain text with a lock flag. init builds the
 * rows, the table view asks for their count and size, and csbDataConvert fills each cell from the
 * row of the same index. The row numbers are named by an enum, so code that reacts to a choice can
 * compare against it and ask isLocked first.
 */
#pragma once

#include <string>
#include <vector>

#include "ui/CSTableView.h"

// The replay menu's five ways to a seen conversation. The brave row stays locked (question marks
// on grey) until the brave episodes are released.
class TableRecollectionSelect : public CSTableView {
public:
    static constexpr const char* kCellFile = "csb/land/LandConversationListItemLayer.csb";
    static constexpr const char* kBackgroundImage = "image/UI/frame/09_land/country_frame17.png";
    static constexpr engine::Size kViewSize{300, 200};
    static constexpr engine::Size kCellSize{290, 65};
    // Seven full-width question marks.
    static constexpr const char* kLockedText = "？？？？？？？";

    // The rows, by index.
    enum Row : int { kRowStory = 0, kRowEvent = 1, kRowCharacterQuest = 2, kRowSideStory = 3, kRowBrave = 4 };

    class TableData {
    public:
        // Takes the text by value and moves it in, so a temporary string is not copied again.
        TableData(std::string text, bool locked) : text_(std::move(text)), locked_(locked) {}
        int first() const { return first_; }
        int second() const { return second_; }
        const std::string& text() const { return text_; }
        bool locked() const { return locked_; }

    private:
        int first_ = 0;
        int second_ = 0;
        std::string text_;
        bool locked_ = false;
    };

    static TableRecollectionSelect* create() { return engine::createObject<TableRecollectionSelect>(); }
    bool init() override;
    using CSTableView::init;

    engine::Size cellSizeForTable(engine::ui::TableView* table) override { return kCellSize; }
    size_t numberOfCellsInTableView(engine::ui::TableView* table) override { return cellCount_; }
    void csbDataConvert(CSLoaderEx* layout, size_t index) override;

    const std::vector<TableData>& getRows() const { return rows_; }
    // A row outside the list counts as not locked, so a false result does not prove that the row
    // exists.
    bool isLocked(size_t row) const { return row < rows_.size() && rows_[row].locked(); }

private:
    std::vector<TableData> rows_;
    // Set from rows_.size() in init; it must be kept equal to it if rows_ ever changes later.
    size_t cellCount_ = 0;
};
