#pragma once

#include "data/user/UserGachaValue.h"

// The row with the boost count of the last draw, which the reply gives beside the table: every
// refresh makes new rows, so only the summon just drawn carries one.
class UserGachaValueEx : public UserGachaValue {
public:
    using UserGachaValue::UserGachaValue;

    int boost_cnt() const { return boost_cnt_; }
    void setBoostCnt(int count) { boost_cnt_ = count; }

private:
    int boost_cnt_ = 0;
};
