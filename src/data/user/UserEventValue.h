/*
 * Holds one event standing as plain fields that are filled at construction and have no setters, so
 * a change arrives as a whole new record. UserEventValueEx builds on it, reading the exchange
 * text, the event id and the points through these getters to decide what can be exchanged.
 */
#pragma once

#include <string>

#include "engine/Value.h"

// A forward declaration is enough for a reference parameter and keeps the reader's header out of
// every includer.
class RowReader;

// The player's standing in one limited-time event, a row of "user_event".
class UserEventValue {
public:
    UserEventValue() = default;
    explicit UserEventValue(const engine::ValueMap& row);
    explicit UserEventValue(const RowReader& read);
    virtual ~UserEventValue() = default;
    // Declaring the copy operations and the destructor leaves the class without implicit moves, so
    // std::move on a record still copies its text.
    UserEventValue(const UserEventValue&) = default;
    UserEventValue& operator=(const UserEventValue&) = default;

    int own_id() const { return own_id_; }
    int event_id() const { return event_id_; }
    // Points held for exchange, and earned in all.
    int point() const { return point_; }
    int total_point() const { return total_point_; }
    bool plan() const { return plan_; }
    // The exchanges made: reward index ":" count, pairs joined by ",".
    const std::string& change_item_cnt() const { return change_item_cnt_; }
    int point_reward_index() const { return point_reward_index_; }
    bool easy_clear_flg() const { return easy_clear_flg_; }
    bool normal_clear_flg() const { return normal_clear_flg_; }
    bool hard_clear_flg() const { return hard_clear_flg_; }
    bool very_hard_clear_flg() const { return very_hard_clear_flg_; }
    bool death_clear_flg() const { return death_clear_flg_; }
    // Read from its own column, not combined from the five flags above, so the two can be told
    // apart.
    bool all_clear_flg() const { return all_clear_flg_; }
    int min_clear_party() const { return min_clear_party_; }
    int last_clear_party() const { return last_clear_party_; }
    int min_clear_party_cost() const { return min_clear_party_cost_; }
    int last_clear_party_cost() const { return last_clear_party_cost_; }

private:
    int own_id_ = 0;
    int event_id_ = 0;
    int point_ = 0;
    int total_point_ = 0;
    bool plan_ = false;
    // Empty in a default record, which UserEventValueEx treats as no exchanges made.
    std::string change_item_cnt_;
    int point_reward_index_ = 0;
    bool easy_clear_flg_ = false;
    bool normal_clear_flg_ = false;
    bool hard_clear_flg_ = false;
    bool very_hard_clear_flg_ = false;
    bool death_clear_flg_ = false;
    bool all_clear_flg_ = false;
    int min_clear_party_ = 0;
    int last_clear_party_ = 0;
    int min_clear_party_cost_ = 0;
    int last_clear_party_cost_ = 0;
};
