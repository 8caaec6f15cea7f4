#pragma once

#include "data/master/BaseMasterData1.h"
#include "data/master/DegreeMasterValue.h"
#include "lib/BaseSingle.h"

// The master table "degree_master", rows by "degree_id". Loaded in master batch 3 and reloaded by the update check.
template <class V>
class DegreeMasterBase : public BaseMasterData1<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->storeRow(row, "degree_id"); }
    void setValueData(const RowReader& row) override { this->storeRow(row, "degree_id"); }
    std::string getTableName() override { return "degree_master"; }
};

class DegreeMaster : public DegreeMasterBase<DegreeMasterValue>, public BaseSingle<DegreeMaster> {};
