#pragma once

#include "data/user/BaseUserData1.h"
#include "data/user/UserEquipmentCreateValue.h"
#include "lib/BaseSingle.h"

// The user table "user_equipment_create", one record; loaded in user batch 3, never cached.
template <class V>
class UserEquipmentCreateBase : public BaseUserData1<V> {
public:
    void setValueData(const engine::ValueMap& row) override { this->fileRecord(row); }
    std::string getTableName() override { return "user_equipment_create"; }
};

// The blacksmith's making in progress; the blacksmith replies replace it whole.
class UserEquipmentCreate : public UserEquipmentCreateBase<UserEquipmentCreateValue>,
                            public BaseSingle<UserEquipmentCreate> {};
