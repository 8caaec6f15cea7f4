#pragma once

#include "engine/Value.h"

class RowReader;

// One avatar the player owns, one row of "user_avatar": the avatar it is (its pictures) and the
// avatar whose master row gives its bonuses, skill and place in the sorted list; sewing makes
// them differ.
class UserAvatarValue {
public:
    UserAvatarValue() = default;
    explicit UserAvatarValue(const engine::ValueMap& row);
    explicit UserAvatarValue(const RowReader& read);
    virtual ~UserAvatarValue() = default;
    UserAvatarValue(const UserAvatarValue&) = default;
    UserAvatarValue& operator=(const UserAvatarValue&) = default;

    int own_id() const { return own_id_; }
    int u_id() const { return u_id_; }
    int avatar_id() const { return avatar_id_; }
    // Unix seconds; -1 when unreadable.
    long insert_date() const { return insert_date_; }
    bool lock_flg() const { return lock_flg_; }
    int base_avatar_id() const { return base_avatar_id_; }

    // The lock and sewing requests change the row before the reply.
    void setLockFlg(bool locked) { lock_flg_ = locked; }
    void setBaseAvatarId(int avatarId) { base_avatar_id_ = avatarId; }

private:
    int own_id_ = 0;
    int u_id_ = 0;
    int avatar_id_ = 0;
    long insert_date_ = 0;
    bool lock_flg_ = false;
    int base_avatar_id_ = 0;
};
