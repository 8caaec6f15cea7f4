/*
 * Turns one row of the arena table into a record, reading each field from its own column through a
 * RowReader.
 */
#include "data/user/UserMatchValue.h"

#include "data/master/RowReader.h"

// The temporary reader lasts until the delegated constructor returns, so both ways of building a
// record share one list of columns.
UserMatchValue::UserMatchValue(const engine::ValueMap& row) : UserMatchValue(RowReader(row)) {}

UserMatchValue::UserMatchValue(const RowReader& read) {
    ownId_ = read.getInt("own_id");
    classNum_ = read.getInt("class_num");
    totalPoint_ = read.getInt("total_point");
    maxPoint_ = read.getInt("max_point");
    totalWinCnt_ = read.getInt("total_win_cnt");
    totalBattleCnt_ = read.getInt("total_battle_cnt");
    latestWinData_ = read.getString("latest_win_data");
    lastDate_ = read.getDate("last_date");
    minClass_ = read.getInt("min_class");
    maxClass_ = read.getInt("max_class");
    promotionCnt_ = read.getInt("promotion_cnt");
    penalty_ = read.getInt("penalty");
    penaltyRoomKey_ = read.getString("penalty_room_key");
}
