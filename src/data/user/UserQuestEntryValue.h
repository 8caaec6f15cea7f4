#pragma once

#include <string>

#include "engine/Value.h"

// The quest battle in progress as the server set it up, the one row of "user_quest_entry".
class UserQuestEntryValue {
public:
    UserQuestEntryValue() = default;
    explicit UserQuestEntryValue(const engine::ValueMap& row);
    virtual ~UserQuestEntryValue() = default;
    UserQuestEntryValue(const UserQuestEntryValue&) = default;
    UserQuestEntryValue& operator=(const UserQuestEntryValue&) = default;

    int own_id() const { return own_id_; }
    int quest_id() const { return quest_id_; }
    // The support character: its owner and unit number.
    int friend_own_id() const { return friend_own_id_; }
    int friend_unit_no() const { return friend_unit_no_; }
    int continue_cnt() const { return continue_cnt_; }
    const std::string& enemy_data() const { return enemy_data_; }
    // Battles joined by "_", each battle's drops (one per enemy, "0" for none) joined by ",".
    const std::string& enemy_drop_data() const { return enemy_drop_data_; }
    long entry_date() const { return entry_date_; }
    int intrusion_type() const { return intrusion_type_; }
    bool intrusion_continue_flg() const { return intrusion_continue_flg_; }
    int add_exp() const { return add_exp_; }
    int add_game_money() const { return add_game_money_; }
    int add_event_point() const { return add_event_point_; }
    bool skip_flg() const { return skip_flg_; }
    const std::string& stage_effect() const { return stage_effect_; }
    // Chests joined by ",", each chest's contents joined by ":", 0 for nothing.
    const std::string& enemy_drop_chest_data() const { return enemy_drop_chest_data_; }
    const std::string& enemy_drop_gold_data() const { return enemy_drop_gold_data_; }
    const std::string& event_point_data() const { return event_point_data_; }
    const std::string& speed_reward() const { return speed_reward_; }
    const std::string& no_continue_reward() const { return no_continue_reward_; }

private:
    int own_id_ = 0;
    int quest_id_ = 0;
    int friend_own_id_ = 0;
    int friend_unit_no_ = 0;
    int continue_cnt_ = 0;
    std::string enemy_data_;
    std::string enemy_drop_data_;
    long entry_date_ = 0;
    int intrusion_type_ = 0;
    bool intrusion_continue_flg_ = false;
    int add_exp_ = 0;
    int add_game_money_ = 0;
    int add_event_point_ = 0;
    bool skip_flg_ = false;
    std::string stage_effect_;
    std::string enemy_drop_chest_data_;
    std::string enemy_drop_gold_data_;
    std::string event_point_data_;
    std::string speed_reward_;
    std::string no_continue_reward_;
};

// The record the table keeps; it adds nothing.
using UserQuestEntryValueEx = UserQuestEntryValue;
