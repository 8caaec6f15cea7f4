#pragma once

#include <vector>

#include "data/master/BaseMasterData1.h"
#include "data/master/EventMissionMasterValueEx.h"
#include "lib/BaseSingle.h"

// The master table "event_mission_master", rows by "mission_id". Loaded in master batch 3 and reloaded by the update check.
template <class V>
class EventMissionMasterBase : public BaseMasterData1<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->storeRow(row, "mission_id"); }
    void setValueData(const RowReader& row) override { this->storeRow(row, "mission_id"); }
    std::string getTableName() override { return "event_mission_master"; }
};

class EventMissionMaster : public EventMissionMasterBase<EventMissionMasterValueEx>,
                           public BaseSingle<EventMissionMaster> {
public:
    // The missions of the event in ascending "mission_id"; the pointers are the table's rows.
    std::vector<const EventMissionMasterValueEx*> getValueFromEventId(int eventId) const;
};
