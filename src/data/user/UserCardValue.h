#pragma once

#include "data/user/UserStockValue.h"

// The count of one card held, one row of "user_card".
class UserCardValue : public UserStockValue {
public:
    UserCardValue() = default;
    explicit UserCardValue(const engine::ValueMap& row) : UserStockValue(row, "card_id") {}

    int getCardId() const { return getId(); }
};

// The record the table keeps; it adds nothing yet.
using UserCardValueEx = UserCardValue;
