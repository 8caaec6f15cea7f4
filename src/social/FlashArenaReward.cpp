/*
 * Adapts the common reward animation to arena results by appending the suffix to the title and
 * wrapping the caller's argument-free function, which may be empty, as the base's end callback.
 */
#include "social/FlashArenaReward.h"

#include <utility>

#include "ui/LabelEx.h"

FlashArenaReward* FlashArenaReward::create(const std::string& title, const std::string& rewardText, Callback onEnd) {
    return engine::createObject<FlashArenaReward>(title, rewardText, std::move(onEnd));
}

bool FlashArenaReward::init(const std::string& title, const std::string& rewardText, Callback onEnd) {
    EndCallback end = [onEnd = std::move(onEnd)](engine::RefCounted*) {
        if (onEnd) onEnd();
    };
    return FlashRewardBase::init(kKind, title + kTitleSuffix, rewardText, end);
}
