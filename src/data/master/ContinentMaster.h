#pragma once

#include "data/master/BaseMasterData1.h"
#include "data/master/GenericRowValue.h"
#include "lib/BaseSingle.h"

// The master table "continent_master", rows by "continent_id". Loaded in master batch 1 and reloaded by the update check.
template <class V>
class ContinentMasterBase : public BaseMasterData1<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->storeRow(row, "continent_id"); }
    std::string getTableName() override { return "continent_master"; }
};

class ContinentMaster : public ContinentMasterBase<GenericRowValue>, public BaseSingle<ContinentMaster> {};
