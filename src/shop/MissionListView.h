#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/Value.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"
#include "ui/CSLoaderEx.h"

namespace engine::ui {
class TableView;
}

// The daily and normal missions with their progress. A mission whose count is reached is claimed
// by touching it; the server grants the reward and may answer with the mission's next step, and
// the reward animation shows what was granted. A button flips the list between the missions
// still open and those already received.
class MissionListView : public CSLoaderEx, public engine::ui::TableViewDataSource, public engine::ui::TableViewDelegate {
public:
    static constexpr const char* kLayoutFile = "csb/home/mission/00302_home_mission_00.csb";
    static constexpr const char* kCellFile = "csb/home/mission/00302_home_mission_00_layer.csb";
    static constexpr const char* kCompleteNormalPath = "/mission/complete_normal.php";
    static constexpr const char* kCompleteDailyPath = "/mission/complete_daily.php";
    static constexpr const char* kCategoryImage = "image/UI/icon/03_home/bese_specification_icon02_";
    static constexpr const char* kProgressFormat = "達成度：%s/%s";
    static constexpr const char* kReceivable = "報酬を受け取れます!!";
    static constexpr const char* kCompleted = "Completed!!";
    static constexpr float kSlideDuration = 0.3f;

    // One mission of the "normal" rows (or a "next" step).
    struct MissionData {
        int missionId = 0;
        int category = 0;
        std::string name;
        std::string rewards;
        int nowCount = 0;
        int clearCount = 0;
        bool isDaily = false;

        MissionData() = default;
        explicit MissionData(const engine::ValueMap& row);
        // Filled: the count reached (a goal of 0 or less counts as reached).
        bool isCleared() const { return nowCount >= clearCount; }
        // The bar's share of the goal, 100 for a goal of 0 or less.
        float percent() const;
    };

    // creation
    static MissionListView* create(const engine::ValueVector& normal);
    bool initWith(const engine::ValueVector& normal);
    MissionListView() = default;
    ~MissionListView() override;

    // buttons
    void onPushedClearedButton();

    // the table
    engine::Size cellSizeForTable(engine::ui::TableView* table) override;
    engine::ui::TableCell* tableCellAtIndex(engine::ui::TableView* table, size_t index) override;
    size_t numberOfCellsInTableView(engine::ui::TableView* table) override;
    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableCell* cell) override;

    // replies
    void onReceiveCompleteRequest(engine::ValueMap& reply);

    // state
    const std::deque<MissionData>& openList() const { return _openList; }
    const std::deque<MissionData>& receivedList() const { return _receivedList; }
    bool showsReceived() const { return _showsReceived; }
    engine::ui::TableView* tableView() const { return _tableView; }
    // The entry a cell index shows (the first entry at the top).
    const MissionData* entryOfCell(size_t index) const;

private:
    const std::deque<MissionData>& shown() const { return _showsReceived ? _receivedList : _openList; }
    void fillCell(CSLoaderEx* cell, const MissionData& mission) const;

    engine::Size _cellSize;
    std::deque<MissionData> _openList;
    std::deque<MissionData> _receivedList;
    bool _showsReceived = false;
    engine::ui::TableView* _tableView = nullptr;  // in "ListFrame"
    // Lives as long as the view: a claim answered after it went is dropped (it changes no table).
    std::shared_ptr<char> _alive = std::make_shared<char>();
};
