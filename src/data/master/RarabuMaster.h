#pragma once

#include "data/master/BaseMasterData1.h"
#include "data/master/RarabuMasterValue.h"
#include "lib/BaseSingle.h"

// The master table "rarabu_master", rows by "rarabu_id". Loaded in master batch 3 and reloaded by the update check.
template <class V>
class RarabuMasterBase : public BaseMasterData1<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->storeRow(row, "rarabu_id"); }
    void setValueData(const RowReader& row) override { this->storeRow(row, "rarabu_id"); }
    std::string getTableName() override { return "rarabu_master"; }
};

class RarabuMaster : public RarabuMasterBase<RarabuMasterValue>, public BaseSingle<RarabuMaster> {};
