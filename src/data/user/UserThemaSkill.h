#pragma once

#include "data/user/BaseUserData2.h"
#include "data/master/GenericRowValue.h"
#include "lib/BaseSingle.h"

// The user table "user_thema_skill", rows by "skill_id"; loaded in user batch 5, never cached.
template <class V>
class UserThemaSkillBase : public BaseUserData2<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->fileRow(row, "skill_id"); }
    std::string getTableName() override { return "user_thema_skill"; }
};

class UserThemaSkill : public UserThemaSkillBase<GenericRowValue>, public BaseSingle<UserThemaSkill> {};
