/*
 * Fills an area row through one shared reader constructor. The stage ids stay joined text here;
 * AreaMasterValueEx splits them into numbers.
 */
#include "data/master/AreaMasterValue.h"

#include "data/master/RowReader.h"

AreaMasterValue::AreaMasterValue(const engine::ValueMap& row) : AreaMasterValue(RowReader(row)) {}

AreaMasterValue::AreaMasterValue(const RowReader& read) {
    area_id_ = read.getInt("area_id");
    name_ = read.getString("name");
    map_number_ = read.getInt("map_number");
    stage_ids_ = read.getString("stage_ids");
    opening_conversation_id_ = read.getInt("opening_conversation_id");
}
