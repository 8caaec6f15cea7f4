/*
 * Copies one equipment skill row into its fields by column name; a ValueMap row is wrapped in a
 * RowReader first, so both constructors share one list of columns.
 */
#include "data/master/EquipmentSkillMasterValue.h"

#include "data/master/RowReader.h"

EquipmentSkillMasterValue::EquipmentSkillMasterValue(const engine::ValueMap& row) : EquipmentSkillMasterValue(RowReader(row)) {}

EquipmentSkillMasterValue::EquipmentSkillMasterValue(const RowReader& read) {
    equipment_skill_id_ = read.getInt("equipment_skill_id");
    description_ = read.getString("description");
    value_kind_ = read.getInt("value_kind");
    value_ = read.getString("value");
}
