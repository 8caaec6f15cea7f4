#pragma once

#include "data/user/BaseUserData2.h"
#include "data/master/GenericRowValue.h"
#include "lib/BaseSingle.h"

// The user table "user_expedition", rows by "u_id"; loaded in user batch 4, never cached.
template <class V>
class UserExpeditionBase : public BaseUserData2<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->fileRow(row, "u_id"); }
    std::string getTableName() override { return "user_expedition"; }
};

class UserExpedition : public UserExpeditionBase<GenericRowValue>, public BaseSingle<UserExpedition> {};
