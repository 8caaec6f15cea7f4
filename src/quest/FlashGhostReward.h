/*
 * Declares a reward display that differs from FlashRewardBase in its fixed title and its shorter
 * init.
 */
#pragma once

#include <string>

#include "ui/FlashRewardBase.h"

// The reward a ghost message carries.
class FlashGhostReward : public FlashRewardBase {
public:
    static constexpr const char* kTitle = "悪霊報酬";

    static FlashGhostReward* create(const std::string& rewards, const EndCallback& onEnd);
    bool init(const std::string& rewards, const EndCallback& onEnd);
    using FlashRewardBase::init;
};
