/*
 * Fills one character row from its table columns, each field from the column of the same name.
 * Both constructors end in the RowReader one, so a row given as a map and a row given as a reader
 * take the same path. Lists stay as the joined text they arrive in; splitting them is left to
 * CharacterMasterValueEx and to whoever asks for an evolution.
 */
#include "data/master/CharacterMasterValue.h"

#include "data/master/RowReader.h"

// The temporary reader lives until the delegated constructor has returned, long enough for each
// read below.
CharacterMasterValue::CharacterMasterValue(const engine::ValueMap& row) : CharacterMasterValue(RowReader(row)) {}

CharacterMasterValue::CharacterMasterValue(const RowReader& read) {
    character_id_ = read.getInt("character_id");
    character_root_id_ = read.getInt("character_root_id");
    root_id_ = read.getInt("root_id");
    name_ = read.getString("name");
    street_name_ = read.getString("street_name");
    kind_ = read.getInt("kind");
    gender_ = read.getInt("gender");
    motion_kind_ = read.getInt("motion_kind");
    element_ = read.getInt("element");
    rarity_ = read.getInt("rarity");
    cost_ = read.getInt("cost");
    // The curve stays text here: the derived constructor splits "lv" once, while
    // getStatusFromLevel splits the value list it is given on each call.
    lv_ = read.getString("lv");
    hp_ = read.getString("hp");
    attack_ = read.getString("attack");
    defense_ = read.getString("defense");
    speed_ = read.getString("speed");
    attack_cnt_ = read.getInt("attack_cnt");
    endurance_ = read.getInt("endurance");
    skill_gauge_heal_ = read.getInt("skill_gauge_heal");
    evolution_stage_ids_ = read.getString("evolution_stage_ids");
    // Position i across these five lists describes one option, so they must keep equal order. With
    // targets "12:15" and material characters "0:7", option 1 leads to 15 and gives up character
    // 7, while option 0 gives up none.
    evolution_character_ids_ = read.getString("evolution_character_ids");
    evolution_material_character_ids_ = read.getString("evolution_material_character_ids");
    evolution_material_character_limit_nums_ = read.getString("evolution_material_character_limit_nums");
    evolution_material_material_ids_ = read.getString("evolution_material_material_ids");
    evolution_material_material_nums_ = read.getString("evolution_material_material_nums");
    // Derivations follow the same alignment in their own five lists.
    evolution_derivation_character_ids_ = read.getString("evolution_derivation_character_ids");
    evolution_derivation_material_character_ids_ = read.getString("evolution_derivation_material_character_ids");
    evolution_derivation_material_character_limit_nums_ = read.getString("evolution_derivation_material_character_limit_nums");
    evolution_derivation_material_ids_ = read.getString("evolution_derivation_material_ids");
    evolution_derivation_material_nums_ = read.getString("evolution_derivation_material_nums");
    skill_id_ = read.getInt("skill_id");
    illustrator_ = read.getString("illustrator");
    illust_flag_ = read.getInt("illust_flag");
    illust_move_x_ = read.getInt("illust_move_x");
    illust_move_y_ = read.getInt("illust_move_y");
    none_ring_flg_ = read.getBool("none_ring_flg");
    thema_ids_ = read.getString("thema_ids");
    hobby_ = read.getString("hobby");
    favorite_ = read.getString("favorite");
    dislike_ = read.getString("dislike");
    story_ = read.getString("story");
    voice_attack_ = read.getString("voice_attack");
    voice_down_ = read.getString("voice_down");
    voice_revival_ = read.getString("voice_revival");
    voice_skill_wait_ = read.getString("voice_skill_wait");
    voice_skill_ = read.getString("voice_skill");
    run_type_ = read.getInt("run_type");
}
