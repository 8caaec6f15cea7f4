#pragma once

#include <string>
#include <vector>

#include "core/SceneBase.h"
#include "engine/Value.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"
#include "social/AppsIni.h"

class CSLoaderEx;
class ScrollBar;
namespace engine::ui {
class TableView;
}

// The home menu's "other" screen: the official site and SNS page in the browser, the list of
// recommended apps (fetched once a visit, sliding in where the buttons were) and the offer wall
// when it is available.
class MenuOtherScene : public SceneBase, public engine::ui::TableViewDataSource, public engine::ui::TableViewDelegate {
public:
    static constexpr const char* kScreenName = "other";
    static constexpr const char* kLayoutFile = "csb/home/menu_Others.csb";
    static constexpr const char* kAppsIniPath = "/home/get_apps_ini.php";
    static constexpr const char* kBannerFolder = "image/banner/contents/";
    static constexpr const char* kOfficialSiteSetting = "urls.officialSite";
    static constexpr const char* kSnsSetting = "urls.sns";
    static constexpr float kSlideDuration = 0.3f;
    static constexpr float kCellHeight = 85;
    static constexpr float kBannerWidth = 240;
    static constexpr float kBannerHeight = 75;

    enum ButtonTag { kTagOfficialSite = 1, kTagSns = 2, kTagRecommendApp = 3, kTagOfferWall = 4 };

    // One recommended app: its banner under kBannerFolder and its link.
    using AppIni = AppsIni::App;

    static MenuOtherScene* create() { return engine::createObject<MenuOtherScene>(); }
    MenuOtherScene() = default;
    ~MenuOtherScene() override;
    void onEnter() override;
    void onPushedButton(int tag);
    void onPushedToHomeButton();
    void onPushedReturnButton();
    void showAppList();
    void onReceiveAppsIniRequest(engine::ValueMap& reply);

    // table
    engine::Size cellSizeForTable(engine::ui::TableView* table) override;
    size_t numberOfCellsInTableView(engine::ui::TableView* table) override;
    engine::ui::TableCell* tableCellAtIndex(engine::ui::TableView* table, size_t index) override;
    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableCell* cell) override;

    // what the player sees
    CSLoaderEx* layout() const { return layout_; }
    const std::vector<AppIni>& apps() const { return apps_; }
    engine::ui::TableView* appTable() const { return table_; }
    bool isListShown() const { return listShown_; }

private:
    // Slides the buttons' node down and back with `middle` in between, touches paused meanwhile.
    void slide(std::function<void()> middle);
    void openSetting(const char* setting);

    CSLoaderEx* layout_ = nullptr;            // a child
    std::vector<AppIni> apps_;
    bool listShown_ = false;
    engine::ui::TableView* table_ = nullptr;  // in "node_buttons" while the list shows
    ScrollBar* scrollBar_ = nullptr;          // beside the table
    // The "btn_" children shown before the list opened, to show again when it closes.
    std::vector<engine::Node*> shownButtons_;
};
