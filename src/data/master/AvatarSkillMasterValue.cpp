/*
 * Copies one skill row into its fields, with the value-map constructor delegating to the reader
 * one; "value" is kept as text because its format depends on "kind".
 */
#include "data/master/AvatarSkillMasterValue.h"

#include "data/master/RowReader.h"

AvatarSkillMasterValue::AvatarSkillMasterValue(const engine::ValueMap& row) : AvatarSkillMasterValue(RowReader(row)) {}

AvatarSkillMasterValue::AvatarSkillMasterValue(const RowReader& read) {
    avatar_skill_id_ = read.getInt("avatar_skill_id");
    kind_ = read.getInt("kind");
    name_ = read.getString("name");
    simple_comment_ = read.getString("simple_comment");
    comment_ = read.getString("comment");
    value_ = read.getString("value");
}
