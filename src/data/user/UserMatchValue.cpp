#include "data/user/UserMatchValue.h"

#include "data/master/RowReader.h"

UserMatchValue::UserMatchValue(const engine::ValueMap& row)
    : ownId_(RowReader::readInt(row, "own_id")),
      classNum_(RowReader::readInt(row, "class_num")),
      totalPoint_(RowReader::readInt(row, "total_point")),
      maxPoint_(RowReader::readInt(row, "max_point")),
      totalWinCnt_(RowReader::readInt(row, "total_win_cnt")),
      totalBattleCnt_(RowReader::readInt(row, "total_battle_cnt")),
      latestWinData_(RowReader::readString(row, "latest_win_data")),
      lastDate_(RowReader::readDate(row, "last_date")),
      minClass_(RowReader::readInt(row, "min_class")),
      maxClass_(RowReader::readInt(row, "max_class")),
      promotionCnt_(RowReader::readInt(row, "promotion_cnt")),
      penalty_(RowReader::readInt(row, "penalty")),
      penaltyRoomKey_(RowReader::readString(row, "penalty_room_key")) {}
