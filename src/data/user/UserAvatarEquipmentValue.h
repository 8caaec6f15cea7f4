#pragma once

#include "engine/Value.h"

class RowReader;

// The avatars worn, one row of "user_avatar_equipment": the user-avatar u_id in each of the four
// slots, 0 for an empty slot.
class UserAvatarEquipmentValue {
public:
    UserAvatarEquipmentValue() = default;
    explicit UserAvatarEquipmentValue(const engine::ValueMap& row);
    explicit UserAvatarEquipmentValue(const RowReader& read);
    virtual ~UserAvatarEquipmentValue() = default;
    UserAvatarEquipmentValue(const UserAvatarEquipmentValue&) = default;
    UserAvatarEquipmentValue& operator=(const UserAvatarEquipmentValue&) = default;

    int own_id() const { return own_id_; }
    int weapon_u_id() const { return weapon_u_id_; }
    int head_u_id() const { return head_u_id_; }
    int body_u_id() const { return body_u_id_; }
    int other_u_id() const { return other_u_id_; }

    // The equip request writes its slot before the reply.
    void setWeaponUId(int uId) { weapon_u_id_ = uId; }
    void setHeadUId(int uId) { head_u_id_ = uId; }
    void setBodyUId(int uId) { body_u_id_ = uId; }
    void setOtherUId(int uId) { other_u_id_ = uId; }

private:
    int own_id_ = 0;
    int weapon_u_id_ = 0;
    int head_u_id_ = 0;
    int body_u_id_ = 0;
    int other_u_id_ = 0;
};
