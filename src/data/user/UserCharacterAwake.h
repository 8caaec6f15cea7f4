#pragma once

#include "data/user/BaseUserData2.h"
#include "data/user/UserCharacterAwakeValue.h"
#include "lib/BaseSingle.h"

// The user table "user_character_awake", rows by "character_root_id"; loaded in user batch 4, never cached.
template <class V>
class UserCharacterAwakeBase : public BaseUserData2<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->fileRow(row, "character_root_id"); }
    void setValueData(const RowReader& row) override { this->fileRow(row, "character_root_id"); }
    std::string getTableName() override { return "user_character_awake"; }
};

// The character lines the player has awakened; a character quest's result refreshes it.
class UserCharacterAwake : public UserCharacterAwakeBase<UserCharacterAwakeValue>,
                           public BaseSingle<UserCharacterAwake> {};
