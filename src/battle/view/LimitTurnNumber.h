#pragma once

#include "battle/view/LimitNumberBase.h"

// The turns left of a quest limit in two large digits; only the last two digits of a larger
// number show.
class LimitTurnNumber : public LimitNumberBase {
public:
    static constexpr int kNumberMax = 2;

    static LimitTurnNumber* create();
    bool init() override;
    using LimitNumberBase::init;
    LimitTurnNumber() = default;
    ~LimitTurnNumber() override;

    void setNumber(int number);
};
