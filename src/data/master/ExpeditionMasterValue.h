/*
 * Holds one expedition row as plain values that are set at construction and then only read through
 * getters, though assignment can replace the whole row.
 */
#pragma once

#include <string>

#include "engine/Value.h"

// A forward declaration is enough, since the reader is only taken by reference.
class RowReader;

// An expedition a party can be sent on.
class ExpeditionMasterValue {
public:
    // Gives a row of zeros and empty strings, through the initializers on the fields.
    ExpeditionMasterValue() = default;
    explicit ExpeditionMasterValue(const engine::ValueMap& row);
    explicit ExpeditionMasterValue(const RowReader& read);
    // Virtual, so a derived row can be deleted through a pointer to this class.
    virtual ~ExpeditionMasterValue() = default;
    ExpeditionMasterValue(const ExpeditionMasterValue&) = default;
    ExpeditionMasterValue& operator=(const ExpeditionMasterValue&) = default;

    int expedition_id() const { return expedition_id_; }
    const std::string& name() const { return name_; }
    int level_min() const { return level_min_; }
    int level_max() const { return level_max_; }
    int time() const { return time_; }
    // The string getters return references into the row, valid only while it lives and is not
    // assigned over.
    const std::string& reward() const { return reward_; }
    int exp_min() const { return exp_min_; }
    int exp_max() const { return exp_max_; }
    int gold_min() const { return gold_min_; }
    int gold_max() const { return gold_max_; }
    // Handed out as the stored number, not reduced to a bool.
    int sp_flg() const { return sp_flg_; }
    int sp_value() const { return sp_value_; }
    const std::string& sp_reward() const { return sp_reward_; }

private:
    int expedition_id_ = 0;
    std::string name_;
    int level_min_ = 0;
    int level_max_ = 0;
    int time_ = 0;
    std::string reward_;
    int exp_min_ = 0;
    int exp_max_ = 0;
    int gold_min_ = 0;
    int gold_max_ = 0;
    int sp_flg_ = 0;
    int sp_value_ = 0;
    std::string sp_reward_;
};
