#pragma once

#include "data/master/BaseMasterData1.h"
#include "data/master/EsotericMasterValueEx.h"
#include "lib/BaseSingle.h"

// The master table "esoteric_master", rows by "esoteric_id". Loaded in master batch 2 and reloaded by the update check.
template <class V>
class EsotericMasterBase : public BaseMasterData1<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->storeRow(row, "esoteric_id"); }
    void setValueData(const RowReader& row) override { this->storeRow(row, "esoteric_id"); }
    std::string getTableName() override { return "esoteric_master"; }
};

// The esoteric skills of the main character.
class EsotericMaster : public EsotericMasterBase<EsotericMasterValueEx>, public BaseSingle<EsotericMaster> {};
