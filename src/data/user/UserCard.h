#pragma once

#include "data/user/BaseUserData2.h"
#include "data/master/GenericRowValue.h"
#include "lib/BaseSingle.h"

// The user table "user_card", rows by "card_id"; loaded in user batch 1, never cached.
template <class V>
class UserCardBase : public BaseUserData2<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->fileRow(row, "card_id"); }
    std::string getTableName() override { return "user_card"; }
};

class UserCard : public UserCardBase<GenericRowValue>, public BaseSingle<UserCard> {};
