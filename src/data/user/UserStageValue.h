#pragma once

#include <string>

#include "engine/Value.h"

// One stage and difficulty the player has cleared: when, at which level, and the avatar parts
// and party used then, each as a JSON object text.
class UserStageValue {
public:
    UserStageValue() = default;
    explicit UserStageValue(const engine::ValueMap& row);
    virtual ~UserStageValue() = default;
    UserStageValue(const UserStageValue&) = default;
    UserStageValue& operator=(const UserStageValue&) = default;

    int own_id() const { return own_id_; }
    int stage_id() const { return stage_id_; }
    int difficulty() const { return difficulty_; }
    long date() const { return date_; }
    int user_lv() const { return user_lv_; }
    const std::string& weapon_data() const { return weapon_data_; }
    const std::string& head_data() const { return head_data_; }
    const std::string& body_data() const { return body_data_; }
    const std::string& other_data() const { return other_data_; }
    const std::string& party_data() const { return party_data_; }

private:
    int own_id_ = 0;
    int stage_id_ = 0;
    int difficulty_ = 0;
    long date_ = 0;
    int user_lv_ = 0;
    std::string weapon_data_;
    std::string head_data_;
    std::string body_data_;
    std::string other_data_;
    std::string party_data_;
};
