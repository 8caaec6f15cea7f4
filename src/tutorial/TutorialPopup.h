#pragma once

#include <deque>
#include <string>

#include "engine/ui/TableViewDataSource.h"
#include "ui/CSPopup.h"

// The tutorial's picture-and-text popup: images, headings and paragraphs listed top to bottom in
// the order they were queued, in a scrolling table on the popup's panel. The close button closes
// and removes it. The images it loaded leave the texture cache with it.
class TutorialPopup : public CSPopup, public engine::ui::TableViewDataSource {
public:
    static constexpr const char* kLayoutFile = "csb/tutorial/Popup.csb";
    static constexpr const char* kHeadingImage = "image/UI/frame/00_base/frame19.png";
    static constexpr const char* kFont = "fonts/TT_Stick-B.ttf";
    static constexpr float kFontSize = 14;
    static constexpr float kRowPadding = 10;

    struct Entity {
        enum Kind : int { kImage = 0, kHeading = 1, kParagraph = 2 };
        int kind = kImage;
        std::string text;  // the image's path, or the heading's or paragraph's text
        engine::Size size;
    };

    static TutorialPopup* create();
    bool init();
    TutorialPopup() = default;
    ~TutorialPopup() override;

    void enqueueImg(const std::string& path);
    void enqueueH(const std::string& text);
    void enqueueP(const std::string& text);
    void open() override;

    const std::deque<Entity>& entries() const { return entries_; }
    engine::ui::TableView* table() const { return table_; }

    // the table
    size_t numberOfCellsInTableView(engine::ui::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::ui::TableView* table, size_t index) override;
    engine::ui::TableCell* tableCellAtIndex(engine::ui::TableView* table, size_t index) override;

private:
    // The entry row `index` shows: the table fills from the bottom, so the first queued is last.
    const Entity& entryOfRow(size_t index) const { return entries_[entries_.size() - 1 - index]; }

    std::deque<Entity> entries_;
    engine::ui::TableView* table_ = nullptr;  // borrowed: a child of the panel
};
