/*
 * Turns one row of "user_data" into the account record, reading each column by its name through a
 * RowReader.
 */
#include "data/user/UserDataValue.h"

#include "data/master/RowReader.h"

// Wraps the row once and delegates, so both constructors share one list of column reads.
UserDataValue::UserDataValue(const engine::ValueMap& row) : UserDataValue(RowReader(row)) {}

// The in-class initialisers run before this body. A field added to the class needs its own line
// here, or it keeps its initial value after a load.
UserDataValue::UserDataValue(const RowReader& read) {
    ownId_ = read.getInt("own_id");
    state_ = read.getInt("state");
    gameMoney_ = read.getInt("game_money");
    loginCnt_ = read.getInt("login_cnt");
    conLoginCnt_ = read.getInt("con_login_cnt");
    loginDate_ = read.getDate("login_date");
    registDate_ = read.getDate("regist_date");
    cidUnique_ = read.getString("cid_unique");
    cidAd_ = read.getString("cid_ad");
    ctype_ = read.getString("ctype");
    userAgent_ = read.getString("user_agent");
    updateFlg_ = read.getBool("update_flg");
    name_ = read.getString("name");
    ringNum_ = read.getInt("ring_num");
    characterMax_ = read.getInt("character_max");
    itemMax_ = read.getInt("item_max");
    friendPoint_ = read.getInt("friend_point");
    partyId_ = read.getInt("party_id");
    nowMonthPurchase_ = read.getInt("now_month_purchase");
    firstGosutiniExchange_ = read.getBool("first_gosutini_exchange");
    word_ = read.getString("word");
    infoReadDate_ = read.getDate("info_read_date");
    uuid_ = read.getString("uuid");
    uniqid_ = read.getString("uniqid");
}
