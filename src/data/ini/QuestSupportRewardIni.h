#pragma once

#include <map>
#include <string>

#include "data/ini/BaseDataIniFiles.h"
#include "lib/BaseSingle.h"

// The rule table "/quest/support_reward": the friend points a support character earns, by whether
// its player is a friend, and the higher points of a date-limited campaign.
class QuestSupportRewardIni : public BaseDataIniFiles, public BaseSingle<QuestSupportRewardIni> {
public:
    enum PointCategory : int {
        kPointCategoryGuest = 0,   // "guest_point": a player who is not a friend
        kPointCategoryFriend = 1,  // "friend_point"
    };

    std::string getIniFilePathName() override { return "/quest/support_reward"; }
    // The points stay until a load sets them anew.
    void delValue() override {}
    // "start_date", "end_date" and the objects "default" and "campaign"; every load overwrites all.
    void setValue(const engine::ValueMap& table) override;

    // While the campaign window is open (start inclusive, end exclusive; both bounds 0 or less:
    // always).
    bool isCampaign() const;
    // The campaign's points while it runs, else the default ones; 0 for a category the table lacks.
    int getFriendPoint(bool isFriend) const;

    int getStartDate() const { return startDate_; }
    int getEndDate() const { return endDate_; }
    const std::map<PointCategory, int>& getDefaultPoints() const { return defaultPoints_; }
    const std::map<PointCategory, int>& getCampaignPoints() const { return campaignPoints_; }

private:
    int startDate_ = 0;  // Unix seconds; -1 when unreadable
    int endDate_ = 0;
    std::map<PointCategory, int> defaultPoints_;
    std::map<PointCategory, int> campaignPoints_;
};
