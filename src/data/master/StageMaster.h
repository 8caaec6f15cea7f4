#pragma once

#include "data/master/BaseMasterData1.h"
#include "data/master/GenericRowValue.h"
#include "lib/BaseSingle.h"

// The master table "stage_master", rows by "stage_id". Loaded in master batch 2 and reloaded by the update check.
template <class V>
class StageMasterBase : public BaseMasterData1<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->storeRow(row, "stage_id"); }
    std::string getTableName() override { return "stage_master"; }
};

class StageMaster : public StageMasterBase<GenericRowValue>, public BaseSingle<StageMaster> {};
