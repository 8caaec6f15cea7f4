#pragma once

#include "data/user/BaseUserData1.h"
#include "data/user/UserTutorialValue.h"
#include "lib/BaseSingle.h"

// The user table "user_tutorial", one record; loaded in user batch 1, never cached.
template <class V>
class UserTutorialBase : public BaseUserData1<V> {
public:
    void setValueData(const engine::ValueMap& row) override { this->fileRecord(row); }
    std::string getTableName() override { return "user_tutorial"; }
};

class UserTutorial : public UserTutorialBase<UserTutorialValue>, public BaseSingle<UserTutorial> {};
