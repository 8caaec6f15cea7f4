#pragma once

#include "data/master/BaseMasterData1.h"
#include "data/master/EventPointMasterValueEx.h"
#include "lib/BaseSingle.h"

// The master table "event_point_master", rows by "point_id". Loaded in master batch 2 and reloaded by the update check.
template <class V>
class EventPointMasterBase : public BaseMasterData1<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->storeRow(row, "point_id"); }
    void setValueData(const RowReader& row) override { this->storeRow(row, "point_id"); }
    std::string getTableName() override { return "event_point_master"; }
};

class EventPointMaster : public EventPointMasterBase<EventPointMasterValueEx>, public BaseSingle<EventPointMaster> {};
