/*
 * Copies the server's row of the current battle into the record, one column to one field, with
 * numbers, flags and the date converted on the way.
 */
#include "data/user/UserQuestEntryValue.h"

#include "data/master/RowReader.h"

UserQuestEntryValue::UserQuestEntryValue(const engine::ValueMap& row) {
    const RowReader read(row);
    own_id_ = read.getInt("own_id");
    quest_id_ = read.getInt("quest_id");
    friend_own_id_ = read.getInt("friend_own_id");
    friend_unit_no_ = read.getInt("friend_unit_no");
    continue_cnt_ = read.getInt("continue_cnt");
    enemy_data_ = read.getString("enemy_data");
    // The drop columns stay in the server's joined text here; UserQuestEntry splits this one and
    // the chest column each time it is asked, so their separators matter there and not in this
    // constructor.
    enemy_drop_data_ = read.getString("enemy_drop_data");
    entry_date_ = read.getDate("entry_date");
    intrusion_type_ = read.getInt("intrusion_type");
    intrusion_continue_flg_ = read.getBool("intrusion_continue_flg");
    add_exp_ = read.getInt("add_exp");
    add_game_money_ = read.getInt("add_game_money");
    add_event_point_ = read.getInt("add_event_point");
    skip_flg_ = read.getBool("skip_flg");
    stage_effect_ = read.getString("stage_effect");
    enemy_drop_chest_data_ = read.getString("enemy_drop_chest_data");
    enemy_drop_gold_data_ = read.getString("enemy_drop_gold_data");
    event_point_data_ = read.getString("event_point_data");
    speed_reward_ = read.getString("speed_reward");
    no_continue_reward_ = read.getString("no_continue_reward");
}
