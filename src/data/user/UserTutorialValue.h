#pragma once

#include "engine/Value.h"

class RowReader;

// The player's tutorial progress; a missing column reads 0.
class UserTutorialValue {
public:
    UserTutorialValue() = default;
    explicit UserTutorialValue(const engine::ValueMap& row);
    explicit UserTutorialValue(const RowReader& read);
    virtual ~UserTutorialValue() = default;
    UserTutorialValue(const UserTutorialValue&) = default;
    UserTutorialValue& operator=(const UserTutorialValue&) = default;

    int own_id = 0;
    int main_step = 0;
    int sub1_flags = 0;  // cleared sub-tutorials of the first kind, one bit each
    int sub2_flags = 0;  // and of the second kind
};
