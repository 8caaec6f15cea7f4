#pragma once

#include "data/user/BaseUserData1.h"
#include "data/master/GenericRowValue.h"
#include "lib/BaseSingle.h"

// The user table "user_data", one record; loaded in user batch 2, never cached.
template <class V>
class UserDataBase : public BaseUserData1<V> {
public:
    void setValueData(const engine::ValueMap& row) override { this->fileRecord(row); }
    std::string getTableName() override { return "user_data"; }
};

class UserData : public UserDataBase<GenericRowValue>, public BaseSingle<UserData> {};
