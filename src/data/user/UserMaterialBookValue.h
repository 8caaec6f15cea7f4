#pragma once

#include "data/user/UserStockBookValue.h"

// A material the player has ever held, one row of "user_material_book".
class UserMaterialBookValue : public UserStockBookValue {
public:
    UserMaterialBookValue() = default;
    explicit UserMaterialBookValue(const engine::ValueMap& row) : UserStockBookValue(row, "material_id") {}

    int getMaterialId() const { return getId(); }
};

// The record the table keeps; it adds nothing yet.
using UserMaterialBookValueEx = UserMaterialBookValue;
