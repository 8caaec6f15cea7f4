#pragma once

#include "data/user/BaseUserData2.h"
#include "data/master/GenericRowValue.h"
#include "lib/BaseSingle.h"

// The user table "user_material", rows by "material_id"; loaded in user batch 3, never cached.
template <class V>
class UserMaterialBase : public BaseUserData2<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->fileRow(row, "material_id"); }
    std::string getTableName() override { return "user_material"; }
};

class UserMaterial : public UserMaterialBase<GenericRowValue>, public BaseSingle<UserMaterial> {};
