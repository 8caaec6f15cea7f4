#pragma once

#include "data/user/BaseUserData1.h"
#include "data/master/GenericRowValue.h"
#include "lib/BaseSingle.h"

// The user table "user_setting", one record; loaded in user batch 4, never cached.
template <class V>
class UserSettingBase : public BaseUserData1<V> {
public:
    void setValueData(const engine::ValueMap& row) override { this->fileRecord(row); }
    std::string getTableName() override { return "user_setting"; }
};

class UserSetting : public UserSettingBase<GenericRowValue>, public BaseSingle<UserSetting> {};
