#pragma once

#include <vector>

#include "data/user/BaseUserData2.h"
#include "data/user/UserEquipmentBookValue.h"
#include "lib/BaseSingle.h"

// The user table "user_equipment_book", rows by "equipment_id"; loaded in user batch 2, never cached.
template <class V>
class UserEquipmentBookBase : public BaseUserData2<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->fileRow(row, "equipment_id"); }
    std::string getTableName() override { return "user_equipment_book"; }
};

// The collection book of equipment: one row per equipment id the player has ever owned. The
// player's equipment table adds the ids it brings.
class UserEquipmentBook : public UserEquipmentBookBase<UserEquipmentBookValueEx>, public BaseSingle<UserEquipmentBook> {
public:
    // Every id has a book row with a first date that is not 0; true for an empty list.
    bool isGetEquipFromList(const std::vector<int>& equipmentIds) const;
};
