/*
 * Holds one character skill row as plain data. A row is filled at construction, from a map or a
 * reader, and afterwards read through getters; there are no setters, so a change means assigning a
 * whole row.
 */
#pragma once

#include <string>

#include "engine/Value.h"

// A forward declaration is enough, since the reader is only taken by reference here.
class RowReader;

// One character skill; "kind" and "rank" pick its experience table, "value" holds its effect
// items joined by "_", which the battle's skill data reads.
class CharacterSkillMasterValue {
public:
    CharacterSkillMasterValue() = default;
    explicit CharacterSkillMasterValue(const engine::ValueMap& row);
    explicit CharacterSkillMasterValue(const RowReader& read);
    virtual ~CharacterSkillMasterValue() = default;
    CharacterSkillMasterValue(const CharacterSkillMasterValue&) = default;
    CharacterSkillMasterValue& operator=(const CharacterSkillMasterValue&) = default;

    int skill_id() const { return skill_id_; }
    const std::string& name() const { return name_; }
    // PHPDefine::CharacterSkillKind, 1 to 6.
    int kind() const { return kind_; }
    // PHPDefine::CharacterSkillRank, 1 to 4.
    int rank() const { return rank_; }
    int charge_speed() const { return charge_speed_; }
    // Returned by reference, so the text lasts only as long as this row does.
    const std::string& value() const { return value_; }
    const std::string& comment() const { return comment_; }
    int gauge() const { return gauge_; }
    int effect_id() const { return effect_id_; }
    int cool_time() const { return cool_time_; }
    int attack_type() const { return attack_type_; }
    int effect_pos() const { return effect_pos_; }

private:
    // The initializers matter for a default-constructed row, which would otherwise hold
    // indeterminate numbers.
    int skill_id_ = 0;
    std::string name_;
    int kind_ = 0;
    int rank_ = 0;
    int charge_speed_ = 0;
    std::string value_;
    std::string comment_;
    int gauge_ = 0;
    int effect_id_ = 0;
    int cool_time_ = 0;
    int attack_type_ = 0;
    int effect_pos_ = 0;
};
