#pragma once

#include "data/user/BaseUserData2.h"
#include "data/user/UserThemaSkillValue.h"
#include "lib/BaseSingle.h"

// The user table "user_thema_skill", rows by "skill_id"; loaded in user batch 5, never cached.
template <class V>
class UserThemaSkillBase : public BaseUserData2<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->fileRow(row, "skill_id"); }
    void setValueData(const RowReader& row) override { this->fileRow(row, "skill_id"); }
    std::string getTableName() override { return "user_thema_skill"; }
};

// The theme skills the player has unlocked; other features' replies refresh it. A skill is
// unlocked when its lookup answers a row with a skill id.
class UserThemaSkill : public UserThemaSkillBase<UserThemaSkillValue>, public BaseSingle<UserThemaSkill> {};
