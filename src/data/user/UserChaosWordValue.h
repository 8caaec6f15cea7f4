#pragma once

#include "data/user/UserOwnershipValue.h"

// A chaos word the player owns, one row of "user_chaos_word".
class UserChaosWordValue : public UserOwnershipValue {
public:
    UserChaosWordValue() = default;
    explicit UserChaosWordValue(const engine::ValueMap& row) : UserOwnershipValue(row, "chaos_word_id", "insert_date") {}

    int chaos_word_id() const { return id(); }
    long insert_date() const { return date(); }
};

// The record the table keeps; it adds nothing.
using UserChaosWordValueEx = UserChaosWordValue;
