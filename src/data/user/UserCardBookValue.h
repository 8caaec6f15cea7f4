#pragma once

#include "data/user/UserStockBookValue.h"

// A card the player has ever held, one row of "user_card_book".
class UserCardBookValue : public UserStockBookValue {
public:
    UserCardBookValue() = default;
    explicit UserCardBookValue(const engine::ValueMap& row) : UserStockBookValue(row, "card_id") {}

    int getCardId() const { return getId(); }
};

// The record the table keeps; it adds nothing yet.
using UserCardBookValueEx = UserCardBookValue;
