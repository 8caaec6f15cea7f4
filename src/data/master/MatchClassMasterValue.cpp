/*
 * Fills an arena class row from a RowReader, with the ValueMap constructor delegating through a
 * temporary reader.
 */
#include "data/master/MatchClassMasterValue.h"

#include "data/master/RowReader.h"

MatchClassMasterValue::MatchClassMasterValue(const engine::ValueMap& row) : MatchClassMasterValue(RowReader(row)) {}

MatchClassMasterValue::MatchClassMasterValue(const RowReader& read) {
    match_class_id_ = read.getInt("match_class_id");
    name_ = read.getString("name");
    lvup_point_ = read.getInt("lvup_point");
    win_point_ = read.getInt("win_point");
    lose_point_ = read.getInt("lose_point");
    promotion_battle_max_ = read.getInt("promotion_battle_max");
    promotion_battle_min_ = read.getInt("promotion_battle_min");
    // The reward and point-mark columns stay as joined text, so whoever uses them must split them,
    // and pair marks with rewards by position.
    lvup_reward_ = read.getString("lvup_reward");
    middle_reward_point_ = read.getString("middle_reward_point");
    middle_reward_ = read.getString("middle_reward");
}
