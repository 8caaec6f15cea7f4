#pragma once

#include "data/master/BaseMasterData1.h"
#include "data/master/EventMasterValueEx.h"
#include "lib/BaseSingle.h"

// The master table "event_master", rows by "event_id". Loaded in master batch 2 and reloaded by the update check.
template <class V>
class EventMasterBase : public BaseMasterData1<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->storeRow(row, "event_id"); }
    void setValueData(const RowReader& row) override { this->storeRow(row, "event_id"); }
    std::string getTableName() override { return "event_master"; }
};

class EventMaster : public EventMasterBase<EventMasterValueEx>, public BaseSingle<EventMaster> {};
