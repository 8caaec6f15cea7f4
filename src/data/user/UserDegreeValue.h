#pragma once

#include "data/user/UserOwnershipValue.h"

// A title (degree) the player has earned, one row of "user_degree".
class UserDegreeValue : public UserOwnershipValue {
public:
    UserDegreeValue() = default;
    explicit UserDegreeValue(const engine::ValueMap& row) : UserOwnershipValue(row, "degree_id", "insert_date") {}

    int degree_id() const { return id(); }
    long insert_date() const { return date(); }
};
