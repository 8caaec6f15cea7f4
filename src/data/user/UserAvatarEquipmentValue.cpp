/*
 * Fills the worn-slot record from a server row; the map constructor wraps the row in a temporary
 * RowReader, which lives until the delegated constructor has finished.
 */
#include "data/user/UserAvatarEquipmentValue.h"

#include "data/master/RowReader.h"

UserAvatarEquipmentValue::UserAvatarEquipmentValue(const engine::ValueMap& row) : UserAvatarEquipmentValue(RowReader(row)) {}

UserAvatarEquipmentValue::UserAvatarEquipmentValue(const RowReader& read) {
    own_id_ = read.getInt("own_id");
    weapon_u_id_ = read.getInt("weapon_u_id");
    head_u_id_ = read.getInt("head_u_id");
    body_u_id_ = read.getInt("body_u_id");
    other_u_id_ = read.getInt("other_u_id");
}
