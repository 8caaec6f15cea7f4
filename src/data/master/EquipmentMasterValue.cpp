/*
 * Loads one equipment row, from an engine map or a RowReader, through a single column list. Status
 * and recipe lists are stored as joined text and not split here; EquipmentMasterValueEx takes the
 * highest values from some of them and splits the recipe when it is checked.
 */
#include "data/master/EquipmentMasterValue.h"

#include "data/master/RowReader.h"

EquipmentMasterValue::EquipmentMasterValue(const engine::ValueMap& row) : EquipmentMasterValue(RowReader(row)) {}

EquipmentMasterValue::EquipmentMasterValue(const RowReader& read) {
    equipment_id_ = read.getInt("equipment_id");
    equipment_root_id_ = read.getInt("equipment_root_id");
    name_ = read.getString("name");
    kind_ = read.getInt("kind");
    character_kind_ = read.getInt("character_kind");
    rarity_ = read.getInt("rarity");
    equipment_skill_id_ = read.getInt("equipment_skill_id");
    hide_lv_ = read.getInt("hide_lv");
    // From here to "exp" the columns are read as strings, because each holds a list of values
    // rather than one number.
    hp_ = read.getString("hp");
    attack_ = read.getString("attack");
    defense_ = read.getString("defense");
    speed_ = read.getString("speed");
    critical_ = read.getString("critical");
    attack_cnt_ = read.getString("attack_cnt");
    skill_gauge_use_ = read.getString("skill_gauge_use");
    skill_gauge_heal_ = read.getString("skill_gauge_heal");
    reflection_ = read.getString("reflection");
    reflection_rate_ = read.getString("reflection_rate");
    heal_ = read.getString("heal");
    heal_rate_ = read.getString("heal_rate");
    money_ = read.getString("money");
    exp_ = read.getString("exp");
    create_equipment_ids_ = read.getString("create_equipment_ids");
    // Ids and amounts are paired by position, so "5:8" with "3:2" means 3 of material 5 and 2 of
    // material 8.
    create_material_ids_ = read.getString("create_material_ids");
    create_material_nums_ = read.getString("create_material_nums");
    create_money_ = read.getInt("create_money");
    create_time_ = read.getInt("create_time");
    // Text, because it can list several equipment ids, while the key material below is a single
    // integer.
    key_equipment_id_ = read.getString("key_equipment_id");
    key_material_id_ = read.getInt("key_material_id");
    slot_num_ = read.getInt("slot_num");
    slot_enchant_id_ = read.getInt("slot_enchant_id");
    sell_money_ = read.getInt("sell_money");
    profile_ = read.getString("profile");
    story_ = read.getString("story");
}
