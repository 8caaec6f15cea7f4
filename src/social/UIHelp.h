#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/Geometry.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"
#include "social/HelpIndex.h"
#include "ui/CSLoaderEx.h"

namespace engine {
class Label;
class ZipReader;
}  // namespace engine
namespace engine::ui {
class ScrollLayer;
class TableView;
}  // namespace engine::ui

// The help viewer's layer: an accordion of categories and their pages on the left, read from
// the index of the help archive, and the chosen page's text on the right. Nothing of the help
// is built in but the welcome text.
class UIHelp : public CSLoaderEx, public engine::ui::TableViewDataSource, public engine::ui::TableViewDelegate {
public:
    static constexpr const char* kLayerFile = "csb/home/00312_home_help_00_layer.csb";
    static constexpr const char* kArchiveName = "help.zip";
    static constexpr const char* kIndexEntry = HelpIndex::kIndexEntry;
    static constexpr const char* kSelectedImage = "image/UI/button/00_base/button04.png";
    static constexpr const char* kPageLineImage = "image/UI/line/00_base/lien06.png";
    static constexpr const char* kCategoryLineImage = "image/UI/line/00_base/lien04.png";
    static constexpr float kRowHeight = 35;
    static constexpr float kTextFontSize = 14.5f;
    static constexpr uint64_t kMaxEntrySize = HelpIndex::kMaxEntrySize;

    // One row of the list.
    using CateData = HelpIndex::Row;

    static std::string getHelpArchivePath();
    static UIHelp* create(const std::string& archivePath);
    bool initWithArchive(const std::string& archivePath);
    UIHelp() = default;
    ~UIHelp() override;

    // Fills the rows from the index text; a text that is no JSON object shows the parse error.
    void parseIndexData(std::string text);

    // table
    size_t numberOfCellsInTableView(engine::ui::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::ui::TableView* table, size_t index) override;
    engine::ui::TableCell* tableCellAtIndex(engine::ui::TableView* table, size_t index) override;
    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableCell* cell) override;

    // what the player sees
    const std::deque<CateData>& rows() const { return rows_; }
    engine::ui::TableView* table() const { return table_; }
    engine::ui::ScrollLayer* textView() const { return textView_; }
    engine::Label* textLabel() const { return text_; }
    long selectedIndex() const { return selected_; }
    // The page's file name in the archive.
    static std::string pageEntryName(int category, int page) { return HelpIndex::pageEntryName(category, page); }

private:
    std::string readEntry(const std::string& name) const;
    void showText(const std::string& text);
    void touchCategory(size_t row);

    std::deque<CateData> rows_;
    engine::Size cellSize_;
    std::shared_ptr<engine::ZipReader> archive_;
    engine::ui::TableView* table_ = nullptr;       // in the layout
    engine::ui::ScrollLayer* textView_ = nullptr;  // in the layout
    engine::Label* text_ = nullptr;                // the text view's container
    engine::Size textArea_;
    long selected_ = 0;
};
