#pragma once

#include "data/master/BaseMasterData1.h"
#include "data/master/GenericRowValue.h"
#include "lib/BaseSingle.h"

// The master table "event_management_master", rows by "u_id". Loaded in master batch 2 and reloaded by the update check.
template <class V>
class EventManagementMasterBase : public BaseMasterData1<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->storeRow(row, "u_id"); }
    std::string getTableName() override { return "event_management_master"; }
};

class EventManagementMaster : public EventManagementMasterBase<GenericRowValue>, public BaseSingle<EventManagementMaster> {};
