/*
 * Loads an enemy row column by column into plain fields. Nothing is computed or checked here: base
 * and growth values stay separate, and list columns stay as text for their users to split.
 */
#include "data/master/EnemyMasterValue.h"

#include "data/master/RowReader.h"

// The temporary reader lives until the delegated constructor has finished, so it can be read there
// without being stored.
EnemyMasterValue::EnemyMasterValue(const engine::ValueMap& row) : EnemyMasterValue(RowReader(row)) {}

EnemyMasterValue::EnemyMasterValue(const RowReader& read) {
    id_ = read.getInt("id");
    character_id_ = read.getInt("character_id");
    equipment_id_ = read.getInt("equipment_id");
    // Each status is a base and grow pair of columns; no level is applied at load, so one row
    // serves every level.
    hp_base_ = read.getInt("hp_base");
    hp_grow_ = read.getInt("hp_grow");
    atk_base_ = read.getInt("atk_base");
    atk_grow_ = read.getInt("atk_grow");
    def_base_ = read.getInt("def_base");
    def_grow_ = read.getInt("def_grow");
    speed_base_ = read.getInt("speed_base");
    speed_grow_ = read.getInt("speed_grow");
    critical_ = read.getInt("critical");
    attack_cnt_ = read.getInt("attack_cnt");
    exp_base_ = read.getInt("exp_base");
    exp_grow_ = read.getInt("exp_grow");
    gold_base_ = read.getInt("gold_base");
    gold_grow_ = read.getInt("gold_grow");
    event_point_base_ = read.getInt("event_point_base");
    event_point_grow_ = read.getInt("event_point_grow");
    encount_kind_ = read.getInt("encount_kind");
    // Kept as the joined string, unlike the integer columns around it.
    ailment_regist_ = read.getString("ailment_regist");
    name_ = read.getString("name");
    skill_data_ = read.getString("skill_data");
    ailment_data_ = read.getString("ailment_data");
    element_type_ = read.getInt("element_type");
    element_lv_ = read.getInt("element_lv");
    chara_view_type_ = read.getInt("chara_view_type");
    kind_ = read.getInt("kind");
    encount_conversation_id_ = read.getInt("encount_conversation_id");
    gender_ = read.getInt("gender");
}
