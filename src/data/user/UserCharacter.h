#pragma once

#include <vector>

#include "data/user/BaseUserData2.h"
#include "data/master/GenericRowValue.h"
#include "lib/BaseSingle.h"

// The user table "user_character", rows by "u_id"; loaded in user batch 2, never cached.
template <class V>
class UserCharacterBase : public BaseUserData2<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->fileRow(row, "u_id"); }
    std::string getTableName() override { return "user_character"; }
};

// The player's characters.
class UserCharacter : public UserCharacterBase<GenericRowValue>, public BaseSingle<UserCharacter> {
public:
    // Copies of the player's characters of that master id, in ascending "u_id".
    std::vector<GenericRowValue> getCharacterListFromCharacterId(int characterId) const;
};
