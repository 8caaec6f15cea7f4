#include "data/user/UserStatusValue.h"

#include "data/master/RowReader.h"

UserStatusValue::UserStatusValue(const engine::ValueMap& row)
    : ownId_(RowReader::readInt(row, "own_id")),
      actpt_(RowReader::readInt(row, "actpt")),
      actptMax_(RowReader::readInt(row, "actpt_max")),
      actptRecDate_(RowReader::readDate(row, "actpt_rec_date")),
      actptOver_(RowReader::readInt(row, "actpt_over")),
      lv_(RowReader::readInt(row, "lv")),
      exp_(RowReader::readInt(row, "exp")),
      magic_(RowReader::readInt(row, "magic")),
      chant_(RowReader::readInt(row, "chant")),
      inte_(RowReader::readInt(row, "inte")),
      statusPt_(RowReader::readInt(row, "status_pt")),
      useStatusPt_(RowReader::readInt(row, "use_status_pt")),
      partyCost_(RowReader::readInt(row, "party_cost")),
      esotericId_(RowReader::readInt(row, "esoteric_id")),
      degreeId_(RowReader::readInt(row, "degree_id")),
      friendMax_(RowReader::readInt(row, "friend_max")),
      guestUId1_(RowReader::readInt(row, "guest_u_id1")),
      guestUId2_(RowReader::readInt(row, "guest_u_id2")),
      guestUId3_(RowReader::readInt(row, "guest_u_id3")) {}
