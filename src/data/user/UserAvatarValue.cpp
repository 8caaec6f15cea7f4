/*
 * Builds an owned avatar from a table row, with both constructors ending in the RowReader one, so
 * a new column is read in one place.
 */
#include "data/user/UserAvatarValue.h"

#include "data/master/RowReader.h"

UserAvatarValue::UserAvatarValue(const engine::ValueMap& row) : UserAvatarValue(RowReader(row)) {}

UserAvatarValue::UserAvatarValue(const RowReader& read) {
    own_id_ = read.getInt("own_id");
    u_id_ = read.getInt("u_id");
    avatar_id_ = read.getInt("avatar_id");
    insert_date_ = read.getDate("insert_date");
    lock_flg_ = read.getBool("lock_flg");
    base_avatar_id_ = read.getInt("base_avatar_id");
}
