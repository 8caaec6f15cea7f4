#pragma once

#include "engine/Value.h"

// The player's relation with one other player, a row of "user_friend".
class UserFriendValue {
public:
    UserFriendValue() = default;
    explicit UserFriendValue(const engine::ValueMap& row);
    virtual ~UserFriendValue() = default;
    UserFriendValue(const UserFriendValue&) = default;
    UserFriendValue& operator=(const UserFriendValue&) = default;

    int own_id() const { return own_id_; }
    // The other player; the table's key.
    int friend_own_id() const { return friend_own_id_; }
    // 0 a pending application, 1 or 3 a friend; the server numbers the others.
    int accept_flg() const { return accept_flg_; }
    // Which way a pending application goes, 0 or 1.
    int apply_kind() const { return apply_kind_; }
    long regist_date() const { return regist_date_; }
    long accept_date() const { return accept_date_; }
    long guest_date() const { return guest_date_; }
    int lv() const { return lv_; }
    int exp() const { return exp_; }

    bool isPending() const { return accept_flg_ == 0; }
    bool isFriend() const { return accept_flg_ == 1 || accept_flg_ == 3; }

private:
    int own_id_ = 0;
    int friend_own_id_ = 0;
    int accept_flg_ = 0;
    int apply_kind_ = 0;
    long regist_date_ = 0;
    long accept_date_ = 0;
    long guest_date_ = 0;
    int lv_ = 0;
    int exp_ = 0;
};
