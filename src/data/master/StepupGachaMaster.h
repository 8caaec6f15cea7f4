#pragma once

#include "data/master/BaseMasterData1.h"
#include "data/master/StepupGachaMasterValueEx.h"
#include "lib/BaseSingle.h"

// The master table "stepup_gacha_master", rows by "stepup_id". Loaded in master batch 3 and reloaded by the update check.
template <class V>
class StepupGachaMasterBase : public BaseMasterData1<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->storeRow(row, "stepup_id"); }
    void setValueData(const RowReader& row) override { this->storeRow(row, "stepup_id"); }
    std::string getTableName() override { return "stepup_gacha_master"; }
};

class StepupGachaMaster : public StepupGachaMasterBase<StepupGachaMasterValueEx>, public BaseSingle<StepupGachaMaster> {};
