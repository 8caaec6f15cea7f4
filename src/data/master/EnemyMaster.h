#pragma once

#include "data/master/BaseMasterData1.h"
#include "data/master/EnemyMasterValueEx.h"
#include "lib/BaseSingle.h"

// The master table "enemy_master", rows by "id". Loaded in master batch 2 and reloaded by the update check.
template <class V>
class EnemyMasterBase : public BaseMasterData1<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->storeRow(row, "id"); }
    void setValueData(const RowReader& row) override { this->storeRow(row, "id"); }
    std::string getTableName() override { return "enemy_master"; }
};

class EnemyMaster : public EnemyMasterBase<EnemyMasterValueEx>, public BaseSingle<EnemyMaster> {};
