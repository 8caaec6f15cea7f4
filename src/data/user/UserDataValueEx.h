#pragma once

#include "data/user/UserDataValue.h"

// The account record with the premium-stone balance and, once the stone shop has answered, its
// paid and free parts.
class UserDataValueEx : public UserDataValue {
public:
    UserDataValueEx() = default;
    explicit UserDataValueEx(const engine::ValueMap& row);

    int getRealMoneyPoint() const { return realMoneyPoint_; }
    // 0 after a load; the stone shop's purchase replies set them.
    int getPayStone() const { return payStone_; }
    int getFreeStone() const { return freeStone_; }

    void setRealMoneyPoint(int value) { realMoneyPoint_ = value; }
    // The two parts, and the balance as their sum.
    void setStones(int payStone, int freeStone);

private:
    int realMoneyPoint_ = 0;
    int payStone_ = 0;
    int freeStone_ = 0;
};
