#pragma once

#include "ui/FlashRewardBase.h"

// The reward animation of one point exchange: the exchanged item in the plain reward form.
class FlashPointChange : public FlashRewardBase {
public:
    static constexpr Kind kKindPlain = 0;

    static FlashPointChange* create(int exchangeIndex);
    bool init(int exchangeIndex);
    using FlashRewardBase::init;

    int getExchangeIndex() const { return exchangeIndex_; }

private:
    int exchangeIndex_ = 0;
};
