#pragma once

#include "data/user/UserStockValue.h"

// The count of one item held, one row of "user_item".
class UserItemValue : public UserStockValue {
public:
    UserItemValue() = default;
    explicit UserItemValue(const engine::ValueMap& row) : UserStockValue(row, "item_id") {}

    int getItemId() const { return getId(); }
};

// The record the table keeps; it adds nothing yet.
using UserItemValueEx = UserItemValue;
