/*
 * Reads one ownership row; the caller names the id and date columns, as these differ by table.
 */
#include "data/user/UserOwnershipValue.h"

#include "data/master/RowReader.h"

UserOwnershipValue::UserOwnershipValue(const engine::ValueMap& row, const char* idColumn, const char* dateColumn) {
    const RowReader read(row);
    own_id_ = read.getInt("own_id");
    id_ = read.getInt(idColumn);
    date_ = read.getDate(dateColumn);
}
