#pragma once

#include "engine/Value.h"

// A book the player owns.
class UserBookValue {
public:
    UserBookValue() = default;
    explicit UserBookValue(const engine::ValueMap& row);
    virtual ~UserBookValue() = default;
    UserBookValue(const UserBookValue&) = default;
    UserBookValue& operator=(const UserBookValue&) = default;

    int own_id() const { return own_id_; }
    int book_id() const { return book_id_; }
    int kind() const { return kind_; }
    // When it was obtained; -1 when the server's text is not a date.
    long insert_date() const { return insert_date_; }

private:
    int own_id_ = 0;
    int book_id_ = 0;
    int kind_ = 0;
    long insert_date_ = 0;
};
