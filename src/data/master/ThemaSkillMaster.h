#pragma once

#include <map>

#include "data/master/BaseMasterData1.h"
#include "data/master/ThemaSkillMasterValueEx.h"
#include "lib/BaseSingle.h"

// The master table "thema_skill_master", rows by "skill_id". Loaded in master batch 3 and reloaded by the update check.
template <class V>
class ThemaSkillMasterBase : public BaseMasterData1<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->storeRow(row, "skill_id"); }
    void setValueData(const RowReader& row) override { this->storeRow(row, "skill_id"); }
    std::string getTableName() override { return "thema_skill_master"; }
};

class ThemaSkillMaster : public ThemaSkillMasterBase<ThemaSkillMasterValueEx>, public BaseSingle<ThemaSkillMaster> {
public:
    // False for a skill the table lacks; otherwise whether the party's theme counts meet it.
    bool isSkillEquipment(int skillId, const std::map<int, int>& partyThemaCount) const;
};
