#pragma once

#include "data/master/BaseMasterData1.h"
#include "data/master/GachaMasterValueEx.h"
#include "lib/BaseSingle.h"

// The master table "gacha_master", rows by "gacha_id". Loaded in master batch 3 and reloaded by the update check.
template <class V>
class GachaMasterBase : public BaseMasterData1<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->storeRow(row, "gacha_id"); }
    void setValueData(const RowReader& row) override { this->storeRow(row, "gacha_id"); }
    std::string getTableName() override { return "gacha_master"; }
};

class GachaMaster : public GachaMasterBase<GachaMasterValueEx>, public BaseSingle<GachaMaster> {};
