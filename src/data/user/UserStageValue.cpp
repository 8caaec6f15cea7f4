/*
 * Reads one cleared-stage row into plain fields. The four avatar columns and the party column stay
 * as undecoded text; UserStageValueEx parses them once this constructor has finished.
 */
#include "data/user/UserStageValue.h"

#include "data/master/RowReader.h"

UserStageValue::UserStageValue(const engine::ValueMap& row) {
    const RowReader read(row);
    own_id_ = read.getInt("own_id");
    stage_id_ = read.getInt("stage_id");
    difficulty_ = read.getInt("difficulty");
    date_ = read.getDate("date");
    user_lv_ = read.getInt("user_lv");
    weapon_data_ = read.getString("weapon_data");
    head_data_ = read.getString("head_data");
    body_data_ = read.getString("body_data");
    other_data_ = read.getString("other_data");
    party_data_ = read.getString("party_data");
}
