#pragma once

#include <string>

#include "engine/Value.h"

class RowReader;

// One kind of enemy: its look, status growth (base at level 1, growth per level), rewards,
// element, resistances, ailments, skill script and the conversation of meeting it.
class EnemyMasterValue {
public:
    EnemyMasterValue() = default;
    explicit EnemyMasterValue(const engine::ValueMap& row);
    explicit EnemyMasterValue(const RowReader& read);
    virtual ~EnemyMasterValue() = default;
    EnemyMasterValue(const EnemyMasterValue&) = default;
    EnemyMasterValue& operator=(const EnemyMasterValue&) = default;

    int id() const { return id_; }
    // The character whose picture and animation it uses, and the weapon it shows.
    int character_id() const { return character_id_; }
    int equipment_id() const { return equipment_id_; }
    // At level L the battle gives base + (L - 1) x grow.
    int hp_base() const { return hp_base_; }
    int hp_grow() const { return hp_grow_; }
    int atk_base() const { return atk_base_; }
    int atk_grow() const { return atk_grow_; }
    int def_base() const { return def_base_; }
    int def_grow() const { return def_grow_; }
    int speed_base() const { return speed_base_; }
    int speed_grow() const { return speed_grow_; }
    int critical() const { return critical_; }
    int attack_cnt() const { return attack_cnt_; }
    int exp_base() const { return exp_base_; }
    int exp_grow() const { return exp_grow_; }
    int gold_base() const { return gold_base_; }
    int gold_grow() const { return gold_grow_; }
    int event_point_base() const { return event_point_base_; }
    int event_point_grow() const { return event_point_grow_; }
    int encount_kind() const { return encount_kind_; }
    // Resistances joined by ":", in the battle's order of ailment kinds.
    const std::string& ailment_regist() const { return ailment_regist_; }
    const std::string& name() const { return name_; }
    // Handed unparsed to the battle; "ailment_data" entries are joined by ",".
    const std::string& skill_data() const { return skill_data_; }
    const std::string& ailment_data() const { return ailment_data_; }
    // PHPDefine::CharacterElement.
    int element_type() const { return element_type_; }
    int element_lv() const { return element_lv_; }
    int chara_view_type() const { return chara_view_type_; }
    int kind() const { return kind_; }
    // 0 for none.
    int encount_conversation_id() const { return encount_conversation_id_; }
    int gender() const { return gender_; }

private:
    int id_ = 0;
    int character_id_ = 0;
    int equipment_id_ = 0;
    int hp_base_ = 0;
    int hp_grow_ = 0;
    int atk_base_ = 0;
    int atk_grow_ = 0;
    int def_base_ = 0;
    int def_grow_ = 0;
    int speed_base_ = 0;
    int speed_grow_ = 0;
    int critical_ = 0;
    int attack_cnt_ = 0;
    int exp_base_ = 0;
    int exp_grow_ = 0;
    int gold_base_ = 0;
    int gold_grow_ = 0;
    int event_point_base_ = 0;
    int event_point_grow_ = 0;
    int encount_kind_ = 0;
    std::string ailment_regist_;
    std::string name_;
    std::string skill_data_;
    std::string ailment_data_;
    int element_type_ = 0;
    int element_lv_ = 0;
    int chara_view_type_ = 0;
    int kind_ = 0;
    int encount_conversation_id_ = 0;
    int gender_ = 0;
};
