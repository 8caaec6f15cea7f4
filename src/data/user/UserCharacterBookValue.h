#pragma once

#include "data/user/UserStockBookValue.h"

// A character the player has ever owned, one row of "user_character_book".
class UserCharacterBookValue : public UserStockBookValue {
public:
    UserCharacterBookValue() = default;
    explicit UserCharacterBookValue(const engine::ValueMap& row) : UserStockBookValue(row, "character_id") {}

    int getCharacterId() const { return getId(); }
};
