#pragma once

#include "data/master/BaseMasterData1.h"
#include "data/master/GenericRowValue.h"
#include "lib/BaseSingle.h"

// The master table "character_master", rows by "character_id". Loaded in master batch 1 and reloaded by the update check.
template <class V>
class CharacterMasterBase : public BaseMasterData1<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->storeRow(row, "character_id"); }
    std::string getTableName() override { return "character_master"; }
};

class CharacterMaster : public CharacterMasterBase<GenericRowValue>, public BaseSingle<CharacterMaster> {};
