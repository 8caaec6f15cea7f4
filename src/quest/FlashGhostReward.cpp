/*
 * Passes the reward string on to FlashRewardBase unchanged, adding just the fixed title.
 */
#include "quest/FlashGhostReward.h"

#include "ui/LabelEx.h"

FlashGhostReward* FlashGhostReward::create(const std::string& rewards, const EndCallback& onEnd) {
    return engine::createObject<FlashGhostReward>(rewards, onEnd);
}

bool FlashGhostReward::init(const std::string& rewards, const EndCallback& onEnd) {
    return FlashRewardBase::init(1, kTitle, rewards, onEnd);
}
