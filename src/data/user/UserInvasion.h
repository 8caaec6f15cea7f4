#pragma once

#include "data/user/BaseUserData2.h"
#include "data/master/GenericRowValue.h"
#include "lib/BaseSingle.h"

// The user table "user_invasion", rows by "stage_id"; loaded in user batch 2, never cached.
template <class V>
class UserInvasionBase : public BaseUserData2<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->fileRow(row, "stage_id"); }
    std::string getTableName() override { return "user_invasion"; }
};

class UserInvasion : public UserInvasionBase<GenericRowValue>, public BaseSingle<UserInvasion> {};
