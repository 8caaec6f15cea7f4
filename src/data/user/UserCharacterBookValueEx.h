#pragma once

#include "data/user/UserCharacterBookValue.h"

// A character book row with its master row's family ids.
class UserCharacterBookValueEx : public UserCharacterBookValue {
public:
    UserCharacterBookValueEx() = default;
    explicit UserCharacterBookValueEx(const engine::ValueMap& row);

    // The master row's ids, taken when the record is built from a row.
    int character_root_id() const { return character_root_id_; }
    int root_id() const { return root_id_; }
    // Collected: a first date that is not 0 (an unreadable date, -1, counts as collected).
    bool isGet() const { return getFirstInsertDate() != 0; }

private:
    int character_root_id_ = 0;
    int root_id_ = 0;
};
