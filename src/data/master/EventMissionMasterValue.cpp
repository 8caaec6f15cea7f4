/*
 * Fills an event mission from one table row. The condition is stored as two numbers, kind and
 * value, and the reward stays an unparsed string.
 */
#include "data/master/EventMissionMasterValue.h"

#include "data/master/RowReader.h"

EventMissionMasterValue::EventMissionMasterValue(const engine::ValueMap& row) : EventMissionMasterValue(RowReader(row)) {}

EventMissionMasterValue::EventMissionMasterValue(const RowReader& read) {
    mission_id_ = read.getInt("mission_id");
    event_id_ = read.getInt("event_id");
    name_ = read.getString("name");
    kind_ = read.getInt("kind");
    value_ = read.getInt("value");
    rewards_ = read.getString("rewards");
}
