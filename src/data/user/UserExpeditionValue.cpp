#include "data/user/UserExpeditionValue.h"

#include "data/master/RowReader.h"

UserExpeditionValue::UserExpeditionValue(const engine::ValueMap& row)
    : ownId_(RowReader::readInt(row, "own_id")),
      uId_(RowReader::readInt(row, "u_id")),
      expeditionId_(RowReader::readInt(row, "expedition_id")),
      partyId_(RowReader::readInt(row, "party_id")),
      getFlg_(RowReader::readInt(row, "get_flg")),
      startTime_(RowReader::readInt(row, "start_time")),
      endTime_(RowReader::readInt(row, "end_time")) {}
