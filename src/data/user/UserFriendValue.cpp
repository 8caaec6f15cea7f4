#include "data/user/UserFriendValue.h"

#include "data/master/RowReader.h"

UserFriendValue::UserFriendValue(const engine::ValueMap& row) {
    const RowReader read(row);
    own_id_ = read.getInt("own_id");
    friend_own_id_ = read.getInt("friend_own_id");
    accept_flg_ = read.getInt("accept_flg");
    apply_kind_ = read.getInt("apply_kind");
    regist_date_ = read.getDate("regist_date");
    accept_date_ = read.getDate("accept_date");
    guest_date_ = read.getDate("guest_date");
    lv_ = read.getInt("lv");
    exp_ = read.getInt("exp");
}
