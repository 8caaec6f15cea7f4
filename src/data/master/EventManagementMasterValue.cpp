/*
 * Fills an event run from one table row; the two dates go through getDate to become numbers, while
 * the weekdays stay text for the derived class to split.
 */
#include "data/master/EventManagementMasterValue.h"

#include "data/master/RowReader.h"

EventManagementMasterValue::EventManagementMasterValue(const engine::ValueMap& row) : EventManagementMasterValue(RowReader(row)) {}

EventManagementMasterValue::EventManagementMasterValue(const RowReader& read) {
    u_id_ = read.getInt("u_id");
    event_id_ = read.getInt("event_id");
    start_date_ = read.getDate("start_date");
    end_date_ = read.getDate("end_date");
    week_ = read.getString("week");
}
