/*
 * Copies a stage row's columns into fields, leaving the id lists and difficulties as unparsed
 * text. The columns are read unconditionally and in a fixed order, which lets a table load's
 * RowShape find them by position from the second row on.
 */
#include "data/master/StageMasterValue.h"

#include "data/master/RowReader.h"

StageMasterValue::StageMasterValue(const engine::ValueMap& row) : StageMasterValue(RowReader(row)) {}

StageMasterValue::StageMasterValue(const RowReader& read) {
    stage_id_ = read.getInt("stage_id");
    name_ = read.getString("name");
    icon_number_ = read.getInt("icon_number");
    next_stage_ids_ = read.getString("next_stage_ids");
    quest_ids_ = read.getString("quest_ids");
    invasion_num_ = read.getInt("invasion_num");
    bonus_quest_id_ = read.getInt("bonus_quest_id");
    side_story_chara_id_ = read.getInt("side_story_chara_id");
    event_difficult_ = read.getString("event_difficult");
    clear_reward_ = read.getString("clear_reward");
    clear_reward_comment_ = read.getString("clear_reward_comment");
}
