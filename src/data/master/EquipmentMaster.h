#pragma once

#include "data/master/BaseMasterData1.h"
#include "data/master/GenericRowValue.h"
#include "lib/BaseSingle.h"

// The master table "equipment_master", rows by "equipment_id". Loaded in master batch 2 and reloaded by the update check.
template <class V>
class EquipmentMasterBase : public BaseMasterData1<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->storeRow(row, "equipment_id"); }
    std::string getTableName() override { return "equipment_master"; }
};

class EquipmentMaster : public EquipmentMasterBase<GenericRowValue>, public BaseSingle<EquipmentMaster> {};
