#pragma once

#include "data/user/BaseUserData3.h"
#include "data/user/UserStageValueEx.h"
#include "lib/BaseSingle.h"

// The user table "user_stage", rows by "stage_id" and "difficulty"; loaded in user batch 4, never cached.
template <class V>
class UserStageBase : public BaseUserData3<V, int, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->fileRow(row, "stage_id", "difficulty"); }
    std::string getTableName() override { return "user_stage"; }
};

class UserStage : public UserStageBase<UserStageValueEx>, public BaseSingle<UserStage> {};
