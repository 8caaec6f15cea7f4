#pragma once

#include "data/user/UserStockBookValue.h"

// An equipment the player has ever owned, one row of "user_equipment_book".
class UserEquipmentBookValue : public UserStockBookValue {
public:
    UserEquipmentBookValue() = default;
    explicit UserEquipmentBookValue(const engine::ValueMap& row) : UserStockBookValue(row, "equipment_id") {}

    int getEquipmentId() const { return getId(); }
};

// The record the table keeps; it adds nothing.
using UserEquipmentBookValueEx = UserEquipmentBookValue;
