#pragma once

#include <map>
#include <string>
#include <vector>

#include "ui/CSTableView.h"

// The events with something to replay, as banners, 30 to a page. An event is listed when a
// conversation of its stage was seen; a cleared event adds its ending, seen or not.
class TableRecollectionEventSelect : public CSTableView {
public:
    static constexpr const char* kCellFile = "csb/land/LandConversationListItemLayer.csb";
    static constexpr const char* kBannerFormat = "image/banner/ev_banner_%02d.png";
    static constexpr const char* kBannerFrameImage = "image/UI/event/banner01.png";
    static constexpr const char* kBannerName = "banner";
    static constexpr float kBannerWidth = 232;
    static constexpr engine::Size kViewSize{300, 200};
    static constexpr engine::Size kCellSize{290, 80};
    static constexpr int kPageSize = 30;

    static TableRecollectionEventSelect* create() { return engine::createObject<TableRecollectionEventSelect>(); }
    bool init() override;
    using CSTableView::init;

    // paging
    void addTableIndex(int step);
    int getTableIndex() const { return tableIndex_; }
    // The index of the last page; 0 without events.
    int getLastPage() const;
    int getPageCount() const { return getLastPage() + 1; }

    // rows of the page shown
    int getEventId(size_t row) const;
    std::string getEventName(size_t row) const;
    std::vector<int> getConversationIds(size_t row) const;
    static std::string bannerPath(int eventId);

    engine::Size cellSizeForTable(engine::ui::TableView* table) override { return kCellSize; }
    size_t numberOfCellsInTableView(engine::ui::TableView* table) override { return cellCount_; }
    void csbDataConvert(CSLoaderEx* layout, size_t index) override;

    const std::vector<int>& getEventIds() const { return eventIds_; }

private:
    std::vector<int> eventIds_;
    std::map<int, std::vector<int>> conversationIds_;
    int tableIndex_ = 0;
    size_t cellCount_ = 0;
};
