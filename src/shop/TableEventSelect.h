#pragma once

#include <string>
#include <vector>

#include "data/master/EventManagementMasterValueEx.h"
#include "ui/CSTableView.h"

// The event periods as banners with their dates: those open now (the entrance) or those still
// to come (the plans screen, where a check box per period asks the server to tell the player
// when it opens). A row is drawn from its period's state at the moment it is drawn, so a period
// that closed while shown reads as closed.
class TableEventSelect : public CSTableView {
public:
    enum CreateType { kCreateTypeOpen = 0, kCreateTypePlans = 1 };
    static constexpr const char* kCellFile = "csb/event/TableEventSelect.csb";
    static constexpr const char* kBannerFormat = "image/banner/ev_banner_%02d.png";
    static constexpr const char* kDateFormat = "m/d H:i";
    static constexpr const char* kPlansPath = "/event/plans_conf.php";
    static constexpr engine::Size kViewSize{432, 203.5f};
    static constexpr engine::Size kCellSize{435, 135};

    static TableEventSelect* create(CreateType type) { return engine::createObject<TableEventSelect>(type); }
    bool init(CreateType type);
    using CSTableView::init;

    virtual int getCellCnt() const { return static_cast<int>(cellCount_); }
    // The period shown in a cell; null past the rows.
    const EventManagementMasterValueEx* getEventManagementMasterData(size_t index) const;
    static std::string bannerPath(int eventId);

    engine::Size cellSizeForTable(engine::ui::TableView*) override { return kCellSize; }
    size_t numberOfCellsInTableView(engine::ui::TableView*) override { return cellCount_; }
    void csbDataConvert(CSLoaderEx* layout, size_t index) override;

private:
    // The plans request for the period of a cell: "flg" 1 when its box became selected.
    void sendPlans(size_t index, bool selected);

    std::vector<const EventManagementMasterValueEx*> rows_;
    size_t cellCount_ = 0;
};
