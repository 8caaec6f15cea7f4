/*
 * Reads an unlocked skill's row; the map constructor delegates to the reader one, so both fill the
 * same fields.
 */
#include "data/user/UserThemaSkillValue.h"

#include "data/master/RowReader.h"

UserThemaSkillValue::UserThemaSkillValue(const engine::ValueMap& row) : UserThemaSkillValue(RowReader(row)) {}

UserThemaSkillValue::UserThemaSkillValue(const RowReader& read) {
    own_id_ = read.getInt("own_id");
    skill_id_ = read.getInt("skill_id");
    insert_date_ = read.getDate("insert_date");
}
