/*
 * Fills a scrolling background row column by column through a RowReader; the ValueMap constructor
 * wraps its map in a temporary reader and delegates.
 */
#include "data/master/FieldMasterValue.h"

#include "data/master/RowReader.h"

FieldMasterValue::FieldMasterValue(const engine::ValueMap& row) : FieldMasterValue(RowReader(row)) {}

FieldMasterValue::FieldMasterValue(const RowReader& read) {
    field_id_ = read.getInt("field_id");
    image_id_ = read.getInt("image_id");
    scroll_speed_ = read.getInt("scroll_speed");
    bg_action_ = read.getInt("bg_action");
    scaffold_action_ = read.getInt("scaffold_action");
}
