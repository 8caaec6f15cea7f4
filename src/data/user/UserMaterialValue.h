#pragma once

#include "data/user/UserStockValue.h"

// The count of one material held, one row of "user_material".
class UserMaterialValue : public UserStockValue {
public:
    UserMaterialValue() = default;
    explicit UserMaterialValue(const engine::ValueMap& row) : UserStockValue(row, "material_id") {}

    int getMaterialId() const { return getId(); }
};

// The record the table keeps; it adds nothing yet.
using UserMaterialValueEx = UserMaterialValue;
