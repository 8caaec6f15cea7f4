/*
 * Holds one quest row as plain values that have getters but no setters, so a change of state
 * arrives as a new row, which UserQuest files under its quest id.
 */
#pragma once

#include "engine/Value.h"

// One quest the player has opened: its state (3 once cleared), rank and clear count.
class UserQuestValue {
public:
    UserQuestValue() = default;
    explicit UserQuestValue(const engine::ValueMap& row);
    // Virtual because UserQuestValueEx derives from this class.
    virtual ~UserQuestValue() = default;
    UserQuestValue(const UserQuestValue&) = default;
    UserQuestValue& operator=(const UserQuestValue&) = default;

    int own_id() const { return own_id_; }
    int quest_id() const { return quest_id_; }
    int state() const { return state_; }
    int rank() const { return rank_; }
    int clear_cnt() const { return clear_cnt_; }
    // Unix seconds; -1 when unreadable.
    long release_date() const { return release_date_; }
    int ghost_own_id() const { return ghost_own_id_; }
    int ghost_level() const { return ghost_level_; }

private:
    int own_id_ = 0;
    int quest_id_ = 0;
    // Starts at 0, which is not the cleared state 3, so an unfilled record never counts as
    // cleared.
    int state_ = 0;
    int rank_ = 0;
    int clear_cnt_ = 0;
    long release_date_ = 0;
    int ghost_own_id_ = 0;
    int ghost_level_ = 0;
};
