/*
 * Reads one character skill row column by column, leaving the effect text in "value" unsplit.
 */
#include "data/master/CharacterSkillMasterValue.h"

#include "data/master/RowReader.h"

// Delegating keeps a single list of column names, so a new column is added in the reader
// constructor alone.
CharacterSkillMasterValue::CharacterSkillMasterValue(const engine::ValueMap& row) : CharacterSkillMasterValue(RowReader(row)) {}

CharacterSkillMasterValue::CharacterSkillMasterValue(const RowReader& read) {
    skill_id_ = read.getInt("skill_id");
    name_ = read.getString("name");
    kind_ = read.getInt("kind");
    rank_ = read.getInt("rank");
    charge_speed_ = read.getInt("charge_speed");
    value_ = read.getString("value");
    comment_ = read.getString("comment");
    gauge_ = read.getInt("gauge");
    effect_id_ = read.getInt("effect_id");
    cool_time_ = read.getInt("cool_time");
    attack_type_ = read.getInt("attack_type");
    effect_pos_ = read.getInt("effect_pos");
}
