/*
 * Copies one master row into the plan's fields; the value-map constructor delegates to the
 * RowReader one, so each column is read in one place.
 */
#include "data/master/StepupGachaMasterValue.h"

#include "data/master/RowReader.h"

StepupGachaMasterValue::StepupGachaMasterValue(const engine::ValueMap& row) : StepupGachaMasterValue(RowReader(row)) {}

StepupGachaMasterValue::StepupGachaMasterValue(const RowReader& read) {
    stepup_id_ = read.getInt("stepup_id");
    max_ = read.getInt("max");
    loop_flg_ = read.getBool("loop_flg");
    // Kept as the joined text; it is not split into prices here.
    use_value_ = read.getString("use_value");
    character_ids_ = read.getString("character_ids");
    view_add_per_ = read.getString("view_add_per");
}
