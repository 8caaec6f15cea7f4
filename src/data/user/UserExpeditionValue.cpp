/*
 * Reads one expedition from a row, with the map constructor delegating to the RowReader one; every
 * column, the collected flag and both times included, is read as an int.
 */
#include "data/user/UserExpeditionValue.h"

#include "data/master/RowReader.h"

UserExpeditionValue::UserExpeditionValue(const engine::ValueMap& row) : UserExpeditionValue(RowReader(row)) {}

UserExpeditionValue::UserExpeditionValue(const RowReader& read) {
    ownId_ = read.getInt("own_id");
    uId_ = read.getInt("u_id");
    expeditionId_ = read.getInt("expedition_id");
    partyId_ = read.getInt("party_id");
    getFlg_ = read.getInt("get_flg");
    startTime_ = read.getInt("start_time");
    endTime_ = read.getInt("end_time");
}
