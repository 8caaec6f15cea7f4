#pragma once

#include "ui/CSTableView.h"

class EventMissionMasterValueEx;
class UserEventValueEx;

// The entered event's missions in "mission_id" order, each with whether the player's event
// record achieves it, its reward and a mark once achieved. Display only.
class TableEventMission : public CSTableView {
public:
    static constexpr const char* kCellFile = "csb/home/mission/00302_home_mission_00_layer.csb";
    static constexpr const char* kCategoryImage = "image/UI/icon/03_home/bese_specification_icon02_5.png";
    static constexpr const char* kProgressFormat = "達成度：%s/%s";
    static constexpr engine::Size kViewSize{438, 240};
    static constexpr engine::Size kCellSize{410, 90};

    static TableEventMission* create() { return engine::createObject<TableEventMission>(); }
    bool init() override;
    using CSTableView::init;

    // Whether the record achieves the mission: kinds 1 to 6 by the clear flags (easy, normal,
    // hard, very hard, death, all), 7 and 8 when the fewest party members or the lowest party
    // cost recorded is at most the mission's value (a record of 0 included); any other never.
    static bool isAchieved(const EventMissionMasterValueEx& mission, const UserEventValueEx& record);

    engine::Size cellSizeForTable(engine::ui::TableView*) override { return kCellSize; }
    size_t numberOfCellsInTableView(engine::ui::TableView*) override { return cellCount_; }
    void csbDataConvert(CSLoaderEx* layout, size_t index) override;

private:
    size_t cellCount_ = 0;
};
