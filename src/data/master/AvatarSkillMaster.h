#pragma once

#include "data/master/BaseMasterData1.h"
#include "data/master/AvatarSkillMasterValue.h"
#include "lib/BaseSingle.h"

// The master table "avatar_skill_master", rows by "avatar_skill_id". Loaded in master batch 1 and reloaded by the update check.
template <class V>
class AvatarSkillMasterBase : public BaseMasterData1<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->storeRow(row, "avatar_skill_id"); }
    void setValueData(const RowReader& row) override { this->storeRow(row, "avatar_skill_id"); }
    std::string getTableName() override { return "avatar_skill_master"; }
};

class AvatarSkillMaster : public AvatarSkillMasterBase<AvatarSkillMasterValue>, public BaseSingle<AvatarSkillMaster> {};
