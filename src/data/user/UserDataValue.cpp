#include "data/user/UserDataValue.h"

#include "data/master/RowReader.h"

UserDataValue::UserDataValue(const engine::ValueMap& row)
    : ownId_(RowReader::readInt(row, "own_id")),
      state_(RowReader::readInt(row, "state")),
      gameMoney_(RowReader::readInt(row, "game_money")),
      loginCnt_(RowReader::readInt(row, "login_cnt")),
      conLoginCnt_(RowReader::readInt(row, "con_login_cnt")),
      loginDate_(RowReader::readDate(row, "login_date")),
      registDate_(RowReader::readDate(row, "regist_date")),
      cidUnique_(RowReader::readString(row, "cid_unique")),
      cidAd_(RowReader::readString(row, "cid_ad")),
      ctype_(RowReader::readString(row, "ctype")),
      userAgent_(RowReader::readString(row, "user_agent")),
      updateFlg_(RowReader::readFlag(row, "update_flg")),
      name_(RowReader::readString(row, "name")),
      ringNum_(RowReader::readInt(row, "ring_num")),
      characterMax_(RowReader::readInt(row, "character_max")),
      itemMax_(RowReader::readInt(row, "item_max")),
      friendPoint_(RowReader::readInt(row, "friend_point")),
      partyId_(RowReader::readInt(row, "party_id")),
      nowMonthPurchase_(RowReader::readInt(row, "now_month_purchase")),
      firstGosutiniExchange_(RowReader::readFlag(row, "first_gosutini_exchange")),
      word_(RowReader::readString(row, "word")),
      infoReadDate_(RowReader::readDate(row, "info_read_date")),
      uuid_(RowReader::readString(row, "uuid")),
      uniqid_(RowReader::readString(row, "uniqid")) {}
