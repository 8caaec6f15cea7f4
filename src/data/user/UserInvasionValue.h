#pragma once

#include "engine/Value.h"

class RowReader;

// A stage of the quest map the player holds with up to five characters, a row of
// "user_invasion".
class UserInvasionValue {
public:
    static constexpr int kSlots = 5;

    UserInvasionValue() = default;
    explicit UserInvasionValue(const engine::ValueMap& row);
    explicit UserInvasionValue(const RowReader& read);
    virtual ~UserInvasionValue() = default;
    UserInvasionValue(const UserInvasionValue&) = default;
    UserInvasionValue& operator=(const UserInvasionValue&) = default;

    int own_id() const { return own_id_; }
    // The invaded stage; the table's key.
    int stage_id() const { return stage_id_; }
    // The invasion is finished once this reaches the stage's "invasion_num".
    int progress() const { return progress_; }
    // The u_ids of the committed characters, 0 for an empty slot.
    int id1() const { return ids_[0]; }
    int id2() const { return ids_[1]; }
    int id3() const { return ids_[2]; }
    int id4() const { return ids_[3]; }
    int id5() const { return ids_[4]; }
    // Slot 1 to 5; the caller keeps to the range.
    int slot(int number) const { return ids_[number - 1]; }

private:
    int own_id_ = 0;
    int stage_id_ = 0;
    int progress_ = 0;
    int ids_[kSlots] = {};
};
