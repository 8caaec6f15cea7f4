#pragma once

#include "data/master/BaseMasterData1.h"
#include "data/master/CharacterSkillMasterValueEx.h"
#include "lib/BaseSingle.h"

// The master table "character_skill_master", rows by "skill_id". Loaded in master batch 1 and reloaded by the update check.
template <class V>
class CharacterSkillMasterBase : public BaseMasterData1<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->storeRow(row, "skill_id"); }
    void setValueData(const RowReader& row) override { this->storeRow(row, "skill_id"); }
    std::string getTableName() override { return "character_skill_master"; }
};

class CharacterSkillMaster : public CharacterSkillMasterBase<CharacterSkillMasterValueEx>, public BaseSingle<CharacterSkillMaster> {};
