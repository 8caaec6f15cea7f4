/*
 * Fills an event from one table row, both constructors ending in the same column list. The
 * opening, ending, stage and point scheme are kept as plain ids and not looked up here.
 */
#include "data/master/EventMasterValue.h"

#include "data/master/RowReader.h"

EventMasterValue::EventMasterValue(const engine::ValueMap& row) : EventMasterValue(RowReader(row)) {}

EventMasterValue::EventMasterValue(const RowReader& read) {
    event_id_ = read.getInt("event_id");
    name_ = read.getString("name");
    banner_name_ = read.getString("banner_name");
    detail_page_url_ = read.getString("detail_page_url");
    openning_id_ = read.getInt("openning_id");
    ending_id_ = read.getInt("ending_id");
    stage_id_ = read.getInt("stage_id");
    point_id_ = read.getInt("point_id");
}
