#pragma once

#include "data/user/BaseUserData2.h"
#include "data/master/GenericRowValue.h"
#include "lib/BaseSingle.h"

// The user table "user_equipment_book", rows by "equipment_id"; loaded in user batch 2, never cached.
template <class V>
class UserEquipmentBookBase : public BaseUserData2<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->fileRow(row, "equipment_id"); }
    std::string getTableName() override { return "user_equipment_book"; }
};

class UserEquipmentBook : public UserEquipmentBookBase<GenericRowValue>, public BaseSingle<UserEquipmentBook> {};
