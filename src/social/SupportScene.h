#pragma once

#include <string>
#include <vector>

#include "core/SceneBase.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"

class CSLoaderEx;
namespace engine::ui {
class TableView;
}

// The support menu: the web pages of the terms and the legal notices, the inquiry page, the
// takeover password popup and the premium-stone history. The texts come from the strings file;
// what each entry does is fixed by its place in the list.
class SupportScene : public SceneBase, public engine::ui::TableViewDataSource, public engine::ui::TableViewDelegate {
public:
    static constexpr const char* kScreenName = "support";
    static constexpr const char* kLayoutFile = "csb/home/00313_home_supp_00.csb";
    static constexpr const char* kStoneHistoryFile = "csb/home/90328_home_buyhistory_popup_00_layer.csb";
    static constexpr const char* kCellFrameImage = "image/UI/button/03_home/base_menu_frame01.png";
    static constexpr const char* kStoneNumPath = "/home/get_stone_num.php";
    static constexpr const char* kMenuArrayId = "SupportMenu";
    // Settings of the build: the official site and the maker's site.
    static constexpr const char* kOfficialSiteSetting = "urls.officialSite";
    static constexpr const char* kMakerSiteSetting = "urls.makerSite";
    static constexpr const char* kUnit = "個";
    static constexpr float kCellWidth = 270;
    static constexpr float kCellHeight = 60;
    static constexpr int kPopupZ = 10;

    enum Position {
        kPositionRules = 0,
        kPositionPaymentNotice = 1,
        kPositionTrade = 2,
        kPositionTakeover = 3,
        kPositionStoneHistory = 4,
        kPositionInquiry = 5,
    };

    static SupportScene* create() { return engine::createObject<SupportScene>(); }
    SupportScene() = default;
    ~SupportScene() override;
    bool init() override;
    void onEnter() override;
    void onPushedReturnButton();

    // table
    engine::Size cellSizeForTable(engine::ui::TableView* table) override;
    size_t numberOfCellsInTableView(engine::ui::TableView* table) override;
    engine::ui::TableCell* tableCellAtIndex(engine::ui::TableView* table, size_t index) override;
    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableCell* cell) override;
    void tableCellHighlight(engine::ui::TableView* table, engine::ui::TableCell* cell) override;
    void tableCellUnhighlight(engine::ui::TableView* table, engine::ui::TableCell* cell) override;

    // The entry's action, by its place from the top.
    void runEntry(size_t position);

    // what the player sees
    CSLoaderEx* layout() const { return layout_; }
    engine::ui::TableView* table() const { return table_; }
    const std::vector<std::string>& entries() const { return entries_; }
    // The takeover popup or the stone history, whichever is up; null before either.
    CSLoaderEx* currentPopup() const { return popup_; }

private:
    void openSite(const char* setting, const std::string& suffix);
    void openTakeoverPopup();
    void openStoneHistory();
    void replacePopup(CSLoaderEx* popup);

    bool entered_ = false;
    std::vector<std::string> entries_;
    CSLoaderEx* layout_ = nullptr;            // a child
    engine::ui::TableView* table_ = nullptr;  // in the layout
    CSLoaderEx* popup_ = nullptr;             // a child
};
