#pragma once

#include "data/master/BaseMasterData1.h"
#include "data/master/ItemMasterValueEx.h"
#include "lib/BaseSingle.h"

// The master table "item_master", rows by "item_id". Loaded in master batch 2 and reloaded by the update check.
template <class V>
class ItemMasterBase : public BaseMasterData1<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->storeRow(row, "item_id"); }
    void setValueData(const RowReader& row) override { this->storeRow(row, "item_id"); }
    std::string getTableName() override { return "item_master"; }
};

class ItemMaster : public ItemMasterBase<ItemMasterValueEx>, public BaseSingle<ItemMaster> {};
