#pragma once

#include <string>

#include "engine/Value.h"

class RowReader;

// One arena class; the class after class n is class n + 1.
class MatchClassMasterValue {
public:
    MatchClassMasterValue() = default;
    explicit MatchClassMasterValue(const engine::ValueMap& row);
    explicit MatchClassMasterValue(const RowReader& read);
    virtual ~MatchClassMasterValue() = default;
    MatchClassMasterValue(const MatchClassMasterValue&) = default;
    MatchClassMasterValue& operator=(const MatchClassMasterValue&) = default;

    int match_class_id() const { return match_class_id_; }
    const std::string& name() const { return name_; }
    // The arena points of the class.
    int lvup_point() const { return lvup_point_; }
    int win_point() const { return win_point_; }
    int lose_point() const { return lose_point_; }
    // The battles of the promotion series into this class, and its second count.
    int promotion_battle_max() const { return promotion_battle_max_; }
    int promotion_battle_min() const { return promotion_battle_min_; }
    // A reward string, given on rising into the class.
    const std::string& lvup_reward() const { return lvup_reward_; }
    // Point marks inside the class joined by ":", and one reward string per mark joined by "_".
    const std::string& middle_reward_point() const { return middle_reward_point_; }
    const std::string& middle_reward() const { return middle_reward_; }

private:
    int match_class_id_ = 0;
    std::string name_;
    int lvup_point_ = 0;
    int win_point_ = 0;
    int lose_point_ = 0;
    int promotion_battle_max_ = 0;
    int promotion_battle_min_ = 0;
    std::string lvup_reward_;
    std::string middle_reward_point_;
    std::string middle_reward_;
};
