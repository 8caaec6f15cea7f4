#pragma once

#include "data/master/BaseMasterData1.h"
#include "data/master/ExpeditionMasterValue.h"
#include "lib/BaseSingle.h"

// The master table "expedition_master", rows by "expedition_id". Loaded in master batch 3 and reloaded by the update check.
template <class V>
class ExpeditionMasterBase : public BaseMasterData1<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->storeRow(row, "expedition_id"); }
    void setValueData(const RowReader& row) override { this->storeRow(row, "expedition_id"); }
    std::string getTableName() override { return "expedition_master"; }
};

class ExpeditionMaster : public ExpeditionMasterBase<ExpeditionMasterValue>, public BaseSingle<ExpeditionMaster> {};
