/*
 * Copies a theme skill's columns into its fields; the id lists stay plain text here, and
 * ThemaSkillMasterValueEx splits them once this base is built.
 */
#include "data/master/ThemaSkillMasterValue.h"

#include "data/master/RowReader.h"

// The temporary reader lasts until the delegated constructor returns.
ThemaSkillMasterValue::ThemaSkillMasterValue(const engine::ValueMap& row) : ThemaSkillMasterValue(RowReader(row)) {}

ThemaSkillMasterValue::ThemaSkillMasterValue(const RowReader& read) {
    skill_id_ = read.getInt("skill_id");
    name_ = read.getString("name");
    detail_ = read.getString("detail");
    simple_comment_ = read.getString("simple_comment");
    comment_ = read.getString("comment");
    thema_ids_ = read.getString("thema_ids");
    kind_ = read.getInt("kind");
    value_ = read.getString("value");
    target_thema_ids_ = read.getString("target_thema_ids");
}
