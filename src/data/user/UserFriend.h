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

// The player's friend relations: friendships and pending applications.
class UserFriend : public UserFriendBase<GenericRowValue>, public BaseSingle<UserFriend> {
public:
    // The relation state of a pending application ("accept_flg").
    static constexpr int kAcceptPending = 0;

    // Adds the pending applications of kind 0 and of kind 1 ("apply_kind") to the counters
    // (added to, not reset; a null counter is skipped). Read from the rows themselves, so a
    // refresh of the table is counted at the next call.
    void countApplyNumber(int* kindZero, int* kindOne) const;
};
