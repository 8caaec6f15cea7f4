#pragma once

#include <string>

#include "engine/Value.h"

class RowReader;

// One playable character: identity and family, kind, element, rarity, cost, the status curve,
// the evolution and derivation recipes, the skill, the illustration, the profile and the voices.
class CharacterMasterValue {
public:
    CharacterMasterValue() = default;
    explicit CharacterMasterValue(const engine::ValueMap& row);
    explicit CharacterMasterValue(const RowReader& read);
    virtual ~CharacterMasterValue() = default;
    CharacterMasterValue(const CharacterMasterValue&) = default;
    CharacterMasterValue& operator=(const CharacterMasterValue&) = default;

    int character_id() const { return character_id_; }
    // The family of a character and its evolved forms; the character quest's key.
    int character_root_id() const { return character_root_id_; }
    // A second grouping; getSameRootCharacterId needs both ids equal.
    int root_id() const { return root_id_; }
    const std::string& name() const { return name_; }
    const std::string& street_name() const { return street_name_; }
    // PHPDefine::CharacterKind.
    int kind() const { return kind_; }
    // 1 male, 0 female.
    int gender() const { return gender_; }
    int motion_kind() const { return motion_kind_; }
    // PHPDefine::CharacterElement.
    int element() const { return element_; }
    // 1 to 5, N to LR.
    int rarity() const { return rarity_; }
    int cost() const { return cost_; }
    // The status curve: level breakpoints joined by ":", ascending, and the status at each.
    const std::string& lv() const { return lv_; }
    const std::string& hp() const { return hp_; }
    const std::string& attack() const { return attack_; }
    const std::string& defense() const { return defense_; }
    const std::string& speed() const { return speed_; }
    int attack_cnt() const { return attack_cnt_; }
    int endurance() const { return endurance_; }
    int skill_gauge_heal() const { return skill_gauge_heal_; }
    // Stage ids tied to the evolutions.
    const std::string& evolution_stage_ids() const { return evolution_stage_ids_; }
    // Evolution options, index-aligned lists joined by ":": the target, the character to give up
    // (0 for none) with its least "limit_num", the material (0 for none) and how many of it.
    const std::string& evolution_character_ids() const { return evolution_character_ids_; }
    const std::string& evolution_material_character_ids() const { return evolution_material_character_ids_; }
    const std::string& evolution_material_character_limit_nums() const { return evolution_material_character_limit_nums_; }
    const std::string& evolution_material_material_ids() const { return evolution_material_material_ids_; }
    const std::string& evolution_material_material_nums() const { return evolution_material_material_nums_; }
    // Derivation options, the same five lists.
    const std::string& evolution_derivation_character_ids() const { return evolution_derivation_character_ids_; }
    const std::string& evolution_derivation_material_character_ids() const { return evolution_derivation_material_character_ids_; }
    const std::string& evolution_derivation_material_character_limit_nums() const { return evolution_derivation_material_character_limit_nums_; }
    const std::string& evolution_derivation_material_ids() const { return evolution_derivation_material_ids_; }
    const std::string& evolution_derivation_material_nums() const { return evolution_derivation_material_nums_; }
    int skill_id() const { return skill_id_; }
    const std::string& illustrator() const { return illustrator_; }
    // Non-zero when the skill animation shows the illustration instead of the character.
    int illust_flag() const { return illust_flag_; }
    int illust_move_x() const { return illust_move_x_; }
    int illust_move_y() const { return illust_move_y_; }
    // A character that yields no rings when sold.
    bool none_ring_flg() const { return none_ring_flg_; }
    const std::string& thema_ids() const { return thema_ids_; }
    const std::string& hobby() const { return hobby_; }
    const std::string& favorite() const { return favorite_; }
    const std::string& dislike() const { return dislike_; }
    const std::string& story() const { return story_; }
    const std::string& voice_attack() const { return voice_attack_; }
    const std::string& voice_down() const { return voice_down_; }
    const std::string& voice_revival() const { return voice_revival_; }
    const std::string& voice_skill_wait() const { return voice_skill_wait_; }
    const std::string& voice_skill() const { return voice_skill_; }
    // Replaces the battle figure's default run when not 0.
    int run_type() const { return run_type_; }

private:
    int character_id_ = 0;
    int character_root_id_ = 0;
    int root_id_ = 0;
    std::string name_;
    std::string street_name_;
    int kind_ = 0;
    int gender_ = 0;
    int motion_kind_ = 0;
    int element_ = 0;
    int rarity_ = 0;
    int cost_ = 0;
    std::string lv_;
    std::string hp_;
    std::string attack_;
    std::string defense_;
    std::string speed_;
    int attack_cnt_ = 0;
    int endurance_ = 0;
    int skill_gauge_heal_ = 0;
    std::string evolution_stage_ids_;
    std::string evolution_character_ids_;
    std::string evolution_material_character_ids_;
    std::string evolution_material_character_limit_nums_;
    std::string evolution_material_material_ids_;
    std::string evolution_material_material_nums_;
    std::string evolution_derivation_character_ids_;
    std::string evolution_derivation_material_character_ids_;
    std::string evolution_derivation_material_character_limit_nums_;
    std::string evolution_derivation_material_ids_;
    std::string evolution_derivation_material_nums_;
    int skill_id_ = 0;
    std::string illustrator_;
    int illust_flag_ = 0;
    int illust_move_x_ = 0;
    int illust_move_y_ = 0;
    bool none_ring_flg_ = false;
    std::string thema_ids_;
    std::string hobby_;
    std::string favorite_;
    std::string dislike_;
    std::string story_;
    std::string voice_attack_;
    std::string voice_down_;
    std::string voice_revival_;
    std::string voice_skill_wait_;
    std::string voice_skill_;
    int run_type_ = 0;
};
