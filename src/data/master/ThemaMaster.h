#pragma once

#include "data/master/BaseMasterData1.h"
#include "data/master/ThemaMasterValue.h"
#include "lib/BaseSingle.h"

// The master table "thema_master", rows by "thema_id". Loaded in master batch 3 and reloaded by the update check.
template <class V>
class ThemaMasterBase : public BaseMasterData1<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->storeRow(row, "thema_id"); }
    void setValueData(const RowReader& row) override { this->storeRow(row, "thema_id"); }
    std::string getTableName() override { return "thema_master"; }
};

class ThemaMaster : public ThemaMasterBase<ThemaMasterValue>, public BaseSingle<ThemaMaster> {};
