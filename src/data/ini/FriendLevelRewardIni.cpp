/*
 * Collects reward texts by level in an ordered map, so that a span of levels can be read out in
 * ascending order.
 */
#include "data/ini/FriendLevelRewardIni.h"

#include <optional>

#include "data/master/RowReader.h"

void FriendLevelRewardIni::setValue(const engine::ValueMap& table) {
    for (const auto& [key, value] : table) {
        // This adds or replaces entries but clears nothing; delValue has to run first for dropped
        // levels to go.
        if (const std::optional<int> level = RowReader::toDecimal(key)) rewards_[*level] = value.asString();
    }
}

std::vector<std::string> FriendLevelRewardIni::getItemFormat(int fromLevel, int toLevel) const {
    std::vector<std::string> rewards;
    if (fromLevel > toLevel) return rewards;
    // With levels 2, 5 and 9 stored, a request for 3 to 8 starts at 5 and stops at 9.
    for (auto it = rewards_.lower_bound(fromLevel); it != rewards_.end() && it->first <= toLevel; ++it) {
        rewards.push_back(it->second);
    }
    return rewards;
}
