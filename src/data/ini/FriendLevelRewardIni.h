#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/ini/BaseDataIniFiles.h"
#include "lib/BaseSingle.h"

// The rule table "/friend/level_reward": the rewards (an item-format list) of each friendship
// level.
class FriendLevelRewardIni : public BaseDataIniFiles, public BaseSingle<FriendLevelRewardIni> {
public:
    std::string getIniFilePathName() override { return "/friend/level_reward"; }
    // A reload forgets the levels the new table no longer carries.
    void delValue() override { rewards_.clear(); }
    // One text member per decimal level; "update_time" and other keys that are not numbers are
    // skipped.
    void setValue(const engine::ValueMap& table) override;

    // The reward texts of the levels from `fromLevel` to `toLevel` (both included), ascending.
    std::vector<std::string> getItemFormat(int fromLevel, int toLevel) const;

private:
    std::map<int, std::string> rewards_;
};
