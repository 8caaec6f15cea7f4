#pragma once

#include "data/user/BaseUserData2.h"
#include "data/master/GenericRowValue.h"
#include "lib/BaseSingle.h"

// The user table "user_friend", rows by "friend_own_id"; loaded in user batch 4, never cached.
template <class V>
class UserFriendBase : public BaseUserData2<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->fileRow(row, "friend_own_id"); }
    std::string getTableName() override { return "user_friend"; }
};

class UserFriend : public UserFriendBase<GenericRowValue>, public BaseSingle<UserFriend> {};
