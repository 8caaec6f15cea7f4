#pragma once

#include "data/user/BaseUserData2.h"
#include "data/master/GenericRowValue.h"
#include "lib/BaseSingle.h"

// The user table "user_build", rows by "build_id"; loaded in user batch 4, never cached.
template <class V>
class UserBuildBase : public BaseUserData2<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->fileRow(row, "build_id"); }
    std::string getTableName() override { return "user_build"; }
};

class UserBuild : public UserBuildBase<GenericRowValue>, public BaseSingle<UserBuild> {};
