#pragma once

#include <string>

#include "data/user/BaseUserData1.h"
#include "data/user/UserMatchValueEx.h"
#include "lib/BaseSingle.h"

// The user table "user_match", one record; loaded in user batch 4, never cached.
template <class V>
class UserMatchBase : public BaseUserData1<V> {
public:
    void setValueData(const engine::ValueMap& row) override { this->fileRecord(row); }
    std::string getTableName() override { return "user_match"; }
};

// The player's arena standing, refreshed by the arena's replies; no record before a load.
class UserMatch : public UserMatchBase<UserMatchValueEx>, public BaseSingle<UserMatch> {};
