#pragma once

#include "data/user/BaseUserData2.h"
#include "data/master/GenericRowValue.h"
#include "lib/BaseSingle.h"

// The user table "user_quest", rows by "quest_id"; loaded in user batch 3, never cached.
template <class V>
class UserQuestBase : public BaseUserData2<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->fileRow(row, "quest_id"); }
    std::string getTableName() override { return "user_quest"; }
};

class UserQuest : public UserQuestBase<GenericRowValue>, public BaseSingle<UserQuest> {};
