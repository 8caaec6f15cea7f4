/*
 * Reads the one row of "user_document" into the counters, column by column through a RowReader.
 */
#include "data/user/UserDocumentValue.h"

#include "data/master/RowReader.h"

// The temporary reader lives until the delegated constructor has returned, and no reference to it
// is kept.
UserDocumentValue::UserDocumentValue(const engine::ValueMap& row) : UserDocumentValue(RowReader(row)) {}

// Each key has to match its column's spelling: a misspelt one compiles and reads 0, just like a
// counter the row lacks. A new counter needs a field, a getter and a line here.
UserDocumentValue::UserDocumentValue(const RowReader& read) {
    own_id_ = read.getInt("own_id");
    login_cnt_ = read.getInt("login_cnt");
    total_login_cnt_ = read.getInt("total_login_cnt");
    paid_holidays_cnt_ = read.getInt("paid_holidays_cnt");
    total_friend_point_ = read.getInt("total_friend_point");
    total_game_money_ = read.getInt("total_game_money");
    total_ring_num_ = read.getInt("total_ring_num");
    death_enemy_cnt_ = read.getInt("death_enemy_cnt");
    game_over_cnt_ = read.getInt("game_over_cnt");
    continue_cnt_ = read.getInt("continue_cnt");
    ghost_cnt_ = read.getInt("ghost_cnt");
    ghost_win_cnt_ = read.getInt("ghost_win_cnt");
    ghost_lose_cnt_ = read.getInt("ghost_lose_cnt");
    character_synthesis_cnt_ = read.getInt("character_synthesis_cnt");
    character_synthesis_use_cnt_ = read.getInt("character_synthesis_use_cnt");
    character_evolution_cnt_ = read.getInt("character_evolution_cnt");
    character_sell_cnt_ = read.getInt("character_sell_cnt");
    equipment_create_cnt_ = read.getInt("equipment_create_cnt");
    equipment_refining_cnt_ = read.getInt("equipment_refining_cnt");
    expedition_success_cnt_ = read.getInt("expedition_success_cnt");
    expedition_failure_cnt_ = read.getInt("expedition_failure_cnt");
}
