#pragma once

#include "data/user/BaseUserData2.h"
#include "data/master/GenericRowValue.h"
#include "lib/BaseSingle.h"

// The user table "user_character_awake", rows by "character_root_id"; loaded in user batch 4, never cached.
template <class V>
class UserCharacterAwakeBase : public BaseUserData2<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->fileRow(row, "character_root_id"); }
    std::string getTableName() override { return "user_character_awake"; }
};

class UserCharacterAwake : public UserCharacterAwakeBase<GenericRowValue>, public BaseSingle<UserCharacterAwake> {};
