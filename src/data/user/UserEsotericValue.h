#pragma once

#include <string>

#include "engine/Value.h"

class RowReader;

// One esoteric skill the main character owns, a row of "user_esoteric".
class UserEsotericValue {
public:
    UserEsotericValue() = default;
    explicit UserEsotericValue(const engine::ValueMap& row);
    explicit UserEsotericValue(const RowReader& read);
    virtual ~UserEsotericValue() = default;
    UserEsotericValue(const UserEsotericValue&) = default;
    UserEsotericValue& operator=(const UserEsotericValue&) = default;

    int own_id() const { return own_id_; }
    // The esoteric master's row; the table's key.
    int esoteric_id() const { return esoteric_id_; }
    long insert_date() const { return insert_date_; }
    long last_use_date() const { return last_use_date_; }
    // The chaos words set on the skill, as the server writes them.
    const std::string& chaos_word_ids() const { return chaos_word_ids_; }
    bool complete_flg() const { return complete_flg_; }
    int use_num() const { return use_num_; }
    int level() const { return level_; }
    int exp() const { return exp_; }
    bool new_flg() const { return new_flg_; }

    // The list screen clears the marks before the server has heard of it.
    void setNewFlg(bool value) { new_flg_ = value; }

private:
    int own_id_ = 0;
    int esoteric_id_ = 0;
    long insert_date_ = 0;
    long last_use_date_ = 0;
    std::string chaos_word_ids_;
    bool complete_flg_ = false;
    int use_num_ = 0;
    int level_ = 0;
    int exp_ = 0;
    bool new_flg_ = false;
};
