#pragma once

#include "data/user/BaseUserData1.h"
#include "data/master/GenericRowValue.h"
#include "lib/BaseSingle.h"

// The user table "user_avatar_equipment", one record; loaded in user batch 1, never cached.
template <class V>
class UserAvatarEquipmentBase : public BaseUserData1<V> {
public:
    void setValueData(const engine::ValueMap& row) override { this->fileRecord(row); }
    std::string getTableName() override { return "user_avatar_equipment"; }
};

class UserAvatarEquipment : public UserAvatarEquipmentBase<GenericRowValue>, public BaseSingle<UserAvatarEquipment> {};
