#pragma once

#include "data/user/BaseUserData2.h"
#include "data/user/UserDegreeValue.h"
#include "lib/BaseSingle.h"

// The user table "user_degree", rows by "degree_id"; loaded in user batch 4, never cached.
template <class V>
class UserDegreeBase : public BaseUserData2<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->fileRow(row, "degree_id"); }
    std::string getTableName() override { return "user_degree"; }
};

// The titles the player has earned; the rewards refresh it.
class UserDegree : public UserDegreeBase<UserDegreeValue>, public BaseSingle<UserDegree> {};
