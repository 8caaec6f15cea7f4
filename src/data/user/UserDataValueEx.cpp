/*
 * Fills the stone balance from the row or from its two parts.
 */
#include "data/user/UserDataValueEx.h"

#include "data/master/RowReader.h"

UserDataValueEx::UserDataValueEx(const engine::ValueMap& row)
    : UserDataValue(row), realMoneyPoint_(RowReader(row).getInt("real_money_point")) {}

// 30 paid and 12 free stones give a balance of 42.
void UserDataValueEx::setStones(int payStone, int freeStone) {
    payStone_ = payStone;
    freeStone_ = freeStone;
    realMoneyPoint_ = payStone + freeStone;
}
