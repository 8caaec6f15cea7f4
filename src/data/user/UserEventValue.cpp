/*
 * Reads one event standing from a row, with the map constructor delegating to the RowReader one.
 * Each field comes from its own column and none is worked out from another.
 */
#include "data/user/UserEventValue.h"

#include "data/master/RowReader.h"

UserEventValue::UserEventValue(const engine::ValueMap& row) : UserEventValue(RowReader(row)) {}

UserEventValue::UserEventValue(const RowReader& read) {
    own_id_ = read.getInt("own_id");
    event_id_ = read.getInt("event_id");
    point_ = read.getInt("point");
    total_point_ = read.getInt("total_point");
    plan_ = read.getBool("plan");
    // Kept as the raw text; UserEventValueEx splits it into counts once this constructor has
    // finished.
    change_item_cnt_ = read.getString("change_item_cnt");
    point_reward_index_ = read.getInt("point_reward_index");
    easy_clear_flg_ = read.getBool("easy_clear_flg");
    normal_clear_flg_ = read.getBool("normal_clear_flg");
    hard_clear_flg_ = read.getBool("hard_clear_flg");
    very_hard_clear_flg_ = read.getBool("very_hard_clear_flg");
    death_clear_flg_ = read.getBool("death_clear_flg");
    all_clear_flg_ = read.getBool("all_clear_flg");
    min_clear_party_ = read.getInt("min_clear_party");
    last_clear_party_ = read.getInt("last_clear_party");
    min_clear_party_cost_ = read.getInt("min_clear_party_cost");
    last_clear_party_cost_ = read.getInt("last_clear_party_cost");
}
