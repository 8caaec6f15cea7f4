#pragma once

#include "data/user/UserStockBookValue.h"

// An item the player has ever held, one row of "user_item_book".
class UserItemBookValue : public UserStockBookValue {
public:
    UserItemBookValue() = default;
    explicit UserItemBookValue(const engine::ValueMap& row) : UserStockBookValue(row, "item_id") {}

    int getItemId() const { return getId(); }
};
