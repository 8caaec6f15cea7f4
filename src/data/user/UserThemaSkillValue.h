#pragma once

#include "engine/Value.h"

class RowReader;

// A theme skill the player has unlocked, one row of "user_thema_skill".
class UserThemaSkillValue {
public:
    UserThemaSkillValue() = default;
    explicit UserThemaSkillValue(const engine::ValueMap& row);
    explicit UserThemaSkillValue(const RowReader& read);
    virtual ~UserThemaSkillValue() = default;
    UserThemaSkillValue(const UserThemaSkillValue&) = default;
    UserThemaSkillValue& operator=(const UserThemaSkillValue&) = default;

    int own_id() const { return own_id_; }
    // 0 in the table's empty record: the skill is still locked.
    int skill_id() const { return skill_id_; }
    // Unix seconds; -1 when unreadable.
    long insert_date() const { return insert_date_; }

private:
    int own_id_ = 0;
    int skill_id_ = 0;
    long insert_date_ = 0;
};
