#pragma once

#include "data/master/BaseMasterData1.h"
#include "data/master/GenericRowValue.h"
#include "lib/BaseSingle.h"

// The master table "area_master", rows by "area_id". Loaded in master batch 1 and reloaded by the update check.
template <class V>
class AreaMasterBase : public BaseMasterData1<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->storeRow(row, "area_id"); }
    std::string getTableName() override { return "area_master"; }
};

class AreaMaster : public AreaMasterBase<GenericRowValue>, public BaseSingle<AreaMaster> {};
