#pragma once

#include "data/master/BaseMasterData1.h"
#include "data/master/ChaosWordMasterValueEx.h"
#include "lib/BaseSingle.h"

// The master table "chaos_word_master", rows by "chaos_word_id". Loaded in master batch 1 and reloaded by the update check.
template <class V>
class ChaosWordMasterBase : public BaseMasterData1<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->storeRow(row, "chaos_word_id"); }
    void setValueData(const RowReader& row) override { this->storeRow(row, "chaos_word_id"); }
    std::string getTableName() override { return "chaos_word_master"; }
};

class ChaosWordMaster : public ChaosWordMasterBase<ChaosWordMasterValueEx>, public BaseSingle<ChaosWordMaster> {};
