#pragma once

#include <string>

#include "engine/Value.h"

// The player's state of one summon, as the server keeps it.
class UserGachaValue {
public:
    UserGachaValue() = default;
    explicit UserGachaValue(const engine::ValueMap& row);
    virtual ~UserGachaValue() = default;
    UserGachaValue(const UserGachaValue&) = default;
    UserGachaValue& operator=(const UserGachaValue&) = default;

    int own_id() const { return own_id_; }
    // The table's key.
    int gacha_id() const { return gacha_id_; }
    int total_cnt() const { return total_cnt_; }
    int ten_cnt() const { return ten_cnt_; }
    // The last retry draw awaits the player's decision.
    bool retry_flg() const { return retry_flg_; }
    int last_cnt() const { return last_cnt_; }
    long last_update_date() const { return last_update_date_; }
    // A JSON array of the last draw's characters, each with at least "character_id".
    const std::string& last_character_list() const { return last_character_list_; }
    const std::string& retry_data() const { return retry_data_; }

private:
    int own_id_ = 0;
    int gacha_id_ = 0;
    int total_cnt_ = 0;
    int ten_cnt_ = 0;
    bool retry_flg_ = false;
    int last_cnt_ = 0;
    long last_update_date_ = 0;
    std::string last_character_list_;
    std::string retry_data_;
};
