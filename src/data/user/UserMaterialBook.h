#pragma once

#include "data/user/BaseUserData2.h"
#include "data/user/UserMaterialBookValue.h"
#include "lib/BaseSingle.h"

// The user table "user_material_book", rows by "material_id"; loaded in user batch 2, never cached.
template <class V>
class UserMaterialBookBase : public BaseUserData2<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->fileRow(row, "material_id"); }
    std::string getTableName() override { return "user_material_book"; }
};

// The collection book of materials: one row per id the player has ever held.
class UserMaterialBook : public UserMaterialBookBase<UserMaterialBookValueEx>, public BaseSingle<UserMaterialBook> {};
