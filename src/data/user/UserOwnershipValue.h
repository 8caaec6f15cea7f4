#pragma once

#include "engine/Value.h"

// One row of a table that lists what the player has collected or done (chaos words, seen
// conversations, degrees): the thing's id, the table's key, and when it came.
class UserOwnershipValue {
public:
    UserOwnershipValue() = default;
    UserOwnershipValue(const engine::ValueMap& row, const char* idColumn, const char* dateColumn);
    virtual ~UserOwnershipValue() = default;
    UserOwnershipValue(const UserOwnershipValue&) = default;
    UserOwnershipValue& operator=(const UserOwnershipValue&) = default;

    int own_id() const { return own_id_; }

protected:
    int id() const { return id_; }
    long date() const { return date_; }

private:
    int own_id_ = 0;
    int id_ = 0;
    long date_ = 0;
};
