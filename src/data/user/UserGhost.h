#pragma once

#include "data/user/BaseUserData2.h"
#include "data/master/GenericRowValue.h"
#include "lib/BaseSingle.h"

// The user table "user_ghost", rows by "continent_id"; loaded in user batch 5, never cached.
template <class V>
class UserGhostBase : public BaseUserData2<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->fileRow(row, "continent_id"); }
    std::string getTableName() override { return "user_ghost"; }
};

class UserGhost : public UserGhostBase<GenericRowValue>, public BaseSingle<UserGhost> {};
