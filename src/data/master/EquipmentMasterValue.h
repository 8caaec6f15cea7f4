#pragma once

#include <string>

#include "engine/Value.h"

class RowReader;

// One piece of equipment of the catalogue: its picture family, kind, rarity and skill, its status
// lists, the blacksmith recipe that makes it and what unlocks it, its card slots and sell values.
class EquipmentMasterValue {
public:
    EquipmentMasterValue() = default;
    explicit EquipmentMasterValue(const engine::ValueMap& row);
    explicit EquipmentMasterValue(const RowReader& read);
    virtual ~EquipmentMasterValue() = default;
    EquipmentMasterValue(const EquipmentMasterValue&) = default;
    EquipmentMasterValue& operator=(const EquipmentMasterValue&) = default;

    int equipment_id() const { return equipment_id_; }
    // The picture family: the number in the picture paths; 0 for no picture.
    int equipment_root_id() const { return equipment_root_id_; }
    const std::string& name() const { return name_; }
    // PHPDefine::EquipmentKind.
    int kind() const { return kind_; }
    // The character kind that can wear it.
    int character_kind() const { return character_kind_; }
    int rarity() const { return rarity_; }
    // 0 for none.
    int equipment_skill_id() const { return equipment_skill_id_; }
    // Part of the sell price.
    int hide_lv() const { return hide_lv_; }
    // Status lists, integers joined by ":": a new piece has the first, the last is the highest.
    const std::string& hp() const { return hp_; }
    const std::string& attack() const { return attack_; }
    const std::string& defense() const { return defense_; }
    const std::string& speed() const { return speed_; }
    const std::string& critical() const { return critical_; }
    const std::string& attack_cnt() const { return attack_cnt_; }
    const std::string& skill_gauge_use() const { return skill_gauge_use_; }
    const std::string& skill_gauge_heal() const { return skill_gauge_heal_; }
    const std::string& reflection() const { return reflection_; }
    const std::string& reflection_rate() const { return reflection_rate_; }
    const std::string& heal() const { return heal_; }
    const std::string& heal_rate() const { return heal_rate_; }
    const std::string& money() const { return money_; }
    const std::string& exp() const { return exp_; }
    // The blacksmith's recipe: one piece of each equipment id, the materials with their amounts
    // in the same order (all joined by ":"), the gold and the making time in seconds.
    const std::string& create_equipment_ids() const { return create_equipment_ids_; }
    const std::string& create_material_ids() const { return create_material_ids_; }
    const std::string& create_material_nums() const { return create_material_nums_; }
    int create_money() const { return create_money_; }
    int create_time() const { return create_time_; }
    // What unlocks the recipe: equipment ids of the player's book (joined by ":") and a material
    // of the player's book (0 for none).
    const std::string& key_equipment_id() const { return key_equipment_id_; }
    int key_material_id() const { return key_material_id_; }
    // Card slots.
    int slot_num() const { return slot_num_; }
    // 0 for none.
    int slot_enchant_id() const { return slot_enchant_id_; }
    int sell_money() const { return sell_money_; }
    const std::string& profile() const { return profile_; }
    const std::string& story() const { return story_; }

private:
    int equipment_id_ = 0;
    int equipment_root_id_ = 0;
    std::string name_;
    int kind_ = 0;
    int character_kind_ = 0;
    int rarity_ = 0;
    int equipment_skill_id_ = 0;
    int hide_lv_ = 0;
    std::string hp_;
    std::string attack_;
    std::string defense_;
    std::string speed_;
    std::string critical_;
    std::string attack_cnt_;
    std::string skill_gauge_use_;
    std::string skill_gauge_heal_;
    std::string reflection_;
    std::string reflection_rate_;
    std::string heal_;
    std::string heal_rate_;
    std::string money_;
    std::string exp_;
    std::string create_equipment_ids_;
    std::string create_material_ids_;
    std::string create_material_nums_;
    int create_money_ = 0;
    int create_time_ = 0;
    std::string key_equipment_id_;
    int key_material_id_ = 0;
    int slot_num_ = 0;
    int slot_enchant_id_ = 0;
    int sell_money_ = 0;
    std::string profile_;
    std::string story_;
};
