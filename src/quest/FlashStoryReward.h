#pragma once

#include "ui/FlashRewardBase.h"

// The clear reward of the quest just cleared, titled with its stage (or its area, when the
// stage ends the area).
class FlashStoryReward : public FlashRewardBase {
public:
    static FlashStoryReward* create(const EndCallback& onEnd);
    bool init(const EndCallback& onEnd);
    using FlashRewardBase::init;
};
