#pragma once

#include <map>
#include <string>

#include "data/ini/BaseDataIniFiles.h"
#include "lib/BaseSingle.h"

// The rule table "/user/vip_rank": the ranks 1 to 5 that this month's purchases reach.
class UserVipRankIni : public BaseDataIniFiles, public BaseSingle<UserVipRankIni> {
public:
    struct VipData {
        std::string name;
        int total = 0;  // the month's purchases from which the rank holds
        float expBonus = 0.0f;
    };

    std::string getIniFilePathName() override { return "/user/vip_rank"; }
    // The ranks stay until a load sets them anew.
    void delValue() override {}
    // "active" and the members "1" to "5"; a load replaces every rank, so an updated table
    // reaches the ranks an earlier load held.
    void setValue(const engine::ValueMap& table) override;

    // Whether the stone shop offers the rank information.
    bool isActive() const { return active_; }
    // Rank -> its record, in ascending rank.
    const std::map<int, VipData>& getRanks() const { return ranks_; }
    // The last rank, walking up, whose total the purchases reach; 0 when none does. A higher
    // rank may follow a lower one that failed, as the walk does not stop.
    int getRank(int purchase) const;

private:
    bool active_ = false;
    std::map<int, VipData> ranks_;
};
