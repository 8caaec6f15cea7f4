/*
 * Fills one theme record from a row; a value map goes through a RowReader, so both constructors
 * share one reading path.
 */
#include "data/master/ThemaMasterValue.h"

#include "data/master/RowReader.h"

ThemaMasterValue::ThemaMasterValue(const engine::ValueMap& row) : ThemaMasterValue(RowReader(row)) {}

ThemaMasterValue::ThemaMasterValue(const RowReader& read) {
    thema_id_ = read.getInt("thema_id");
    name_ = read.getString("name");
}
