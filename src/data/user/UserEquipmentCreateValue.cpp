/*
 * Reads one row into the record; the map constructor wraps the row in a RowReader and delegates,
 * so the columns are named in one place.
 */
#include "data/user/UserEquipmentCreateValue.h"

#include "data/master/RowReader.h"

UserEquipmentCreateValue::UserEquipmentCreateValue(const engine::ValueMap& row) : UserEquipmentCreateValue(RowReader(row)) {}

UserEquipmentCreateValue::UserEquipmentCreateValue(const RowReader& read) {
    own_id_ = read.getInt("own_id");
    create_id_ = read.getInt("create_id");
    start_date_ = read.getDate("start_date");
    end_date_ = read.getDate("end_date");
}
