#pragma once

#include <string>
#include <vector>

#include "ui/FlashRewardBase.h"

// The rewards of the bond levels the support player reached with this battle.
class FlashFriendLevelReward : public FlashRewardBase {
public:
    static constexpr const char* kTitle = "絆Lv達成報酬";

    static FlashFriendLevelReward* create(const std::vector<std::string>& rewards, const EndCallback& onEnd);
    bool init(const std::vector<std::string>& rewards, const EndCallback& onEnd);
    using FlashRewardBase::init;
};
