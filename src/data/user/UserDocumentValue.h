/*
 * Carries the counters from the loaded row to their readers as a record without setters. A
 * constructor fills the fields, and after that only assigning another whole record changes them,
 * so a newer count arrives with a newly built record. The getters return copies of the numbers.
 */
#pragma once

#include "engine/Value.h"

class RowReader;

// The player's lifetime counters for the records screen, the one row of "user_document"; a
// counter the row lacks reads 0.
class UserDocumentValue {
public:
    // Gives the same counters as a row with no columns: each one is 0.
    UserDocumentValue() = default;
    explicit UserDocumentValue(const engine::ValueMap& row);
    // Lets a caller that already has a reader pass it on instead of wrapping the row a second
    // time.
    explicit UserDocumentValue(const RowReader& read);
    // Virtual, so that a derived record can be deleted through a pointer to this class.
    virtual ~UserDocumentValue() = default;
    UserDocumentValue(const UserDocumentValue&) = default;
    UserDocumentValue& operator=(const UserDocumentValue&) = default;

    int own_id() const { return own_id_; }
    int login_cnt() const { return login_cnt_; }
    int total_login_cnt() const { return total_login_cnt_; }
    int paid_holidays_cnt() const { return paid_holidays_cnt_; }
    int total_friend_point() const { return total_friend_point_; }
    int total_game_money() const { return total_game_money_; }
    int total_ring_num() const { return total_ring_num_; }
    int death_enemy_cnt() const { return death_enemy_cnt_; }
    int game_over_cnt() const { return game_over_cnt_; }
    int continue_cnt() const { return continue_cnt_; }
    int ghost_cnt() const { return ghost_cnt_; }
    int ghost_win_cnt() const { return ghost_win_cnt_; }
    int ghost_lose_cnt() const { return ghost_lose_cnt_; }
    int character_synthesis_cnt() const { return character_synthesis_cnt_; }
    int character_synthesis_use_cnt() const { return character_synthesis_use_cnt_; }
    int character_evolution_cnt() const { return character_evolution_cnt_; }
    int character_sell_cnt() const { return character_sell_cnt_; }
    int equipment_create_cnt() const { return equipment_create_cnt_; }
    int equipment_refining_cnt() const { return equipment_refining_cnt_; }
    int expedition_success_cnt() const { return expedition_success_cnt_; }
    int expedition_failure_cnt() const { return expedition_failure_cnt_; }

private:
    // The default constructor sets nothing itself, so without these initialisers its counters
    // would hold indeterminate values.
    int own_id_ = 0;
    int login_cnt_ = 0;
    int total_login_cnt_ = 0;
    int paid_holidays_cnt_ = 0;
    int total_friend_point_ = 0;
    int total_game_money_ = 0;
    int total_ring_num_ = 0;
    int death_enemy_cnt_ = 0;
    int game_over_cnt_ = 0;
    int continue_cnt_ = 0;
    int ghost_cnt_ = 0;
    int ghost_win_cnt_ = 0;
    int ghost_lose_cnt_ = 0;
    int character_synthesis_cnt_ = 0;
    int character_synthesis_use_cnt_ = 0;
    int character_evolution_cnt_ = 0;
    int character_sell_cnt_ = 0;
    int equipment_create_cnt_ = 0;
    int equipment_refining_cnt_ = 0;
    int expedition_success_cnt_ = 0;
    int expedition_failure_cnt_ = 0;
};
