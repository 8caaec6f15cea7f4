/*
 * Shows a list of rewards through FlashRewardBase, which takes them as one comma-separated string.
 */
#include "quest/FlashFriendLevelReward.h"

#include "ui/LabelEx.h"

FlashFriendLevelReward* FlashFriendLevelReward::create(const std::vector<std::string>& rewards, const EndCallback& onEnd) {
    return engine::createObject<FlashFriendLevelReward>(rewards, onEnd);
}

bool FlashFriendLevelReward::init(const std::vector<std::string>& rewards, const EndCallback& onEnd) {
    std::string joined;
    for (const std::string& reward : rewards) {
        // The comma goes in only once something is there, so "a" and "b" give "a,b" and an empty
        // list gives an empty string.
        if (!joined.empty()) joined += ",";
        joined += reward;
    }
    return FlashRewardBase::init(1, kTitle, joined, onEnd);
}
