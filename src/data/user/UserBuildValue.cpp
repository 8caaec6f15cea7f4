/*
 * Copies a building's level, experience and release date from a server row into the record.
 */
#include "data/user/UserBuildValue.h"

#include "data/master/RowReader.h"

UserBuildValue::UserBuildValue(const engine::ValueMap& row) {
    const RowReader read(row);
    own_id_ = read.getInt("own_id");
    build_id_ = read.getInt("build_id");
    lv_ = read.getInt("lv");
    exp_ = read.getInt("exp");
    release_date_ = read.getDate("release_date");
}
