#pragma once

#include "data/master/BaseMasterData1.h"
#include "data/master/EffectMasterValue.h"
#include "lib/BaseSingle.h"

// The master table "effect_master", rows by "effect_id". Loaded in master batch 3 and reloaded by the update check.
template <class V>
class EffectMasterBase : public BaseMasterData1<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->storeRow(row, "effect_id"); }
    void setValueData(const RowReader& row) override { this->storeRow(row, "effect_id"); }
    std::string getTableName() override { return "effect_master"; }
};

class EffectMaster : public EffectMasterBase<EffectMasterValue>, public BaseSingle<EffectMaster> {};
