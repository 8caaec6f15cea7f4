/*
 * Turns a server row into a facility's fields; the value map form only wraps the map and delegates
 * to the reader form.
 */
#include "data/master/BuildMasterValue.h"

#include "data/master/RowReader.h"

BuildMasterValue::BuildMasterValue(const engine::ValueMap& row) : BuildMasterValue(RowReader(row)) {}

BuildMasterValue::BuildMasterValue(const RowReader& read) {
    build_id_ = read.getInt("build_id");
    name_ = read.getString("name");
    lv_flg_ = read.getInt("lv_flg");
    csb_node_ = read.getString("csb_node");
    lwf_icon_ = read.getString("lwf_icon");
}
