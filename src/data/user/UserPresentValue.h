#pragma once

#include <string>

#include "engine/Value.h"

// One present waiting in the player's present box. The dates are Unix seconds, -1 when the
// server's text is not a date.
class UserPresentValue {
public:
    static constexpr int kValueCount = 5;

    UserPresentValue() = default;
    explicit UserPresentValue(const engine::ValueMap& row);
    virtual ~UserPresentValue() = default;
    UserPresentValue(const UserPresentValue&) = default;
    UserPresentValue& operator=(const UserPresentValue&) = default;

    int own_id() const { return own_id_; }
    // The table's key.
    int u_id() const { return u_id_; }
    int kind() const { return kind_; }
    // "value1" to "value5"; 0 for another index.
    int value(int index) const { return index >= 1 && index <= kValueCount ? values_[index - 1] : 0; }
    long insert_date() const { return insert_date_; }
    long end_date() const { return end_date_; }
    const std::string& comment() const { return comment_; }

private:
    int own_id_ = 0;
    int u_id_ = 0;
    int kind_ = 0;
    int values_[kValueCount] = {};
    long insert_date_ = 0;
    long end_date_ = 0;
    std::string comment_;
};
