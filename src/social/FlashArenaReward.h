#pragma once

#include <functional>
#include <string>

#include "ui/FlashRewardBase.h"

// A reward of the arena result on the common reward animation: the title ("争奪戦", "過程",
// "ランクアップ") followed by "報酬", then each reward of the list.
class FlashArenaReward : public FlashRewardBase {
public:
    static constexpr Kind kKind = 1;
    static constexpr const char* kTitleSuffix = "報酬";
    using Callback = std::function<void()>;

    static FlashArenaReward* create(const std::string& title, const std::string& rewardText, Callback onEnd);
    bool init(const std::string& title, const std::string& rewardText, Callback onEnd);
    using FlashRewardBase::init;
};
