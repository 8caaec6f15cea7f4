#pragma once

#include "data/user/UserStockBookValue.h"

// An avatar the player has ever owned, one row of "user_avatar_book".
class UserAvatarBookValue : public UserStockBookValue {
public:
    UserAvatarBookValue() = default;
    explicit UserAvatarBookValue(const engine::ValueMap& row) : UserStockBookValue(row, "avatar_id") {}

    int getAvatarId() const { return getId(); }
};

// The record the table keeps; it adds nothing.
using UserAvatarBookValueEx = UserAvatarBookValue;
