#pragma once

#include "engine/Value.h"

class RowReader;

// A character line whose awakening the player has achieved, one row of "user_character_awake".
class UserCharacterAwakeValue {
public:
    UserCharacterAwakeValue() = default;
    explicit UserCharacterAwakeValue(const engine::ValueMap& row);
    explicit UserCharacterAwakeValue(const RowReader& read);
    virtual ~UserCharacterAwakeValue() = default;
    UserCharacterAwakeValue(const UserCharacterAwakeValue&) = default;
    UserCharacterAwakeValue& operator=(const UserCharacterAwakeValue&) = default;

    int own_id() const { return own_id_; }
    int character_root_id() const { return character_root_id_; }
    // Unix seconds; -1 when unreadable.
    long awake_date() const { return awake_date_; }

private:
    int own_id_ = 0;
    int character_root_id_ = 0;
    long awake_date_ = 0;
};
