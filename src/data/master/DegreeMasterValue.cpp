/*
 * Copies a degree row out of a RowReader; an engine map is first wrapped in one, so both
 * constructors read identical columns.
 */
#include "data/master/DegreeMasterValue.h"

#include "data/master/RowReader.h"

DegreeMasterValue::DegreeMasterValue(const engine::ValueMap& row) : DegreeMasterValue(RowReader(row)) {}

DegreeMasterValue::DegreeMasterValue(const RowReader& read) {
    degree_id_ = read.getInt("degree_id");
    kind_ = read.getInt("kind");
    rarity_ = read.getInt("rarity");
    name_ = read.getString("name");
    comment_ = read.getString("comment");
}
