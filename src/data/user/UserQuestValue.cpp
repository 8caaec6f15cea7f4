/*
 * Copies one server row into a quest record.
 */
#include "data/user/UserQuestValue.h"

#include "data/master/RowReader.h"

UserQuestValue::UserQuestValue(const engine::ValueMap& row) {
    const RowReader read(row);
    own_id_ = read.getInt("own_id");
    quest_id_ = read.getInt("quest_id");
    state_ = read.getInt("state");
    rank_ = read.getInt("rank");
    clear_cnt_ = read.getInt("clear_cnt");
    // The only column read as a date; it is kept in seconds, unlike the plain numbers around it.
    release_date_ = read.getDate("release_date");
    ghost_own_id_ = read.getInt("ghost_own_id");
    ghost_level_ = read.getInt("ghost_level");
}
