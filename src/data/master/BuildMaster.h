#pragma once

#include "data/master/BaseMasterData1.h"
#include "data/master/BuildMasterValue.h"
#include "lib/BaseSingle.h"

// The master table "build_master", rows by "build_id". Loaded in master batch 3 and reloaded by the update check.
template <class V>
class BuildMasterBase : public BaseMasterData1<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->storeRow(row, "build_id"); }
    void setValueData(const RowReader& row) override { this->storeRow(row, "build_id"); }
    std::string getTableName() override { return "build_master"; }
};

class BuildMaster : public BuildMasterBase<BuildMasterValue>, public BaseSingle<BuildMaster> {};
