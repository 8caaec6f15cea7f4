/*
 * Holds the player's progress on one book completion: whether it is complete, when that happened
 * and whether its reward was taken. The fields are set only by construction or assignment, as
 * there are no setters.
 */
#pragma once

#include "engine/Value.h"

// One of the player's book completions.
class UserBookCompValue {
public:
    UserBookCompValue() = default;
    explicit UserBookCompValue(const engine::ValueMap& row);
    virtual ~UserBookCompValue() = default;
    UserBookCompValue(const UserBookCompValue&) = default;
    UserBookCompValue& operator=(const UserBookCompValue&) = default;

    int own_id() const { return own_id_; }
    int book_comp_id() const { return book_comp_id_; }
    bool comp_flg() const { return comp_flg_; }
    // Read with getDate, so in Unix seconds; a default-built record holds 0.
    long comp_date() const { return comp_date_; }
    // The completion's reward was received.
    bool item_flg() const { return item_flg_; }

private:
    int own_id_ = 0;
    int book_comp_id_ = 0;
    bool comp_flg_ = false;
    long comp_date_ = 0;
    bool item_flg_ = false;
};
