/*
 * Fills a point scheme from one table row. The exchange, limit, comment and reward columns are
 * kept as their joined texts, which the derived class splits into lists when it is built.
 */
#include "data/master/EventPointMasterValue.h"

#include "data/master/RowReader.h"

EventPointMasterValue::EventPointMasterValue(const engine::ValueMap& row) : EventPointMasterValue(RowReader(row)) {}

EventPointMasterValue::EventPointMasterValue(const RowReader& read) {
    point_id_ = read.getInt("point_id");
    name_ = read.getString("name");
    unit_name_ = read.getString("unit_name");
    change_item_data_ = read.getString("change_item_data");
    change_item_cnt_ = read.getString("change_item_cnt");
    change_item_comment_ = read.getString("change_item_comment");
    reward_data_ = read.getString("reward_data");
}
