#pragma once

#include <climits>
#include <vector>

#include "data/master/CampaignGachaMasterValueEx.h"
#include "data/master/GachaMasterValue.h"

// The stored summon with the draws it offers, and the summon as the screens must show it now:
// the stored rows never change, a running campaign is applied to a copy.
class GachaMasterValueEx : public GachaMasterValue {
public:
    GachaMasterValueEx() = default;
    explicit GachaMasterValueEx(const engine::ValueMap& row);
    explicit GachaMasterValueEx(const RowReader& read);

    // A copy with the running campaign of "campaign_id" applied, for the player's step count:
    // rates and draw list (kinds 1, 6), the step-up's price and draw (2, 3), the retry draw (4)
    // or a price after a count (5), then the campaign's layout and the marks ("campaign_id" 1,
    // `campaignKind`). A finished step-up, or one whose plan cannot name the step, gives the
    // empty row: the summon is not offered.
    GachaMasterValueEx setCampaignValue() const;
    // The campaign gacha master's row of "campaign_id" (its default row when absent).
    CampaignGachaMasterValueEx getCampaign() const;

    // 0 in a stored row; the applied campaign's kind in a result of setCampaignValue.
    int campaignKind() const { return campaignKind_; }
    bool retryEnable() const { return retryEnable_; }
    const std::vector<int>& exeCountList() const { return exeCountList_; }
    bool singleEnable() const { return singleEnable_; }
    bool multiEnable() const { return multiEnable_; }
    // The multi draw's count ("%d連召喚") and the smallest count offered.
    int exeCountMax() const { return exeCountMax_; }
    int exeCountMin() const { return exeCountMin_; }

private:
    void readDrawCounts();
    // Kinds 2 and 3; false when the summon is not offered at this step.
    bool applyStepup(const CampaignGachaMasterValueEx& campaign, int stepCount);

    int campaignKind_ = 0;
    bool retryEnable_ = false;
    std::vector<int> exeCountList_;
    bool singleEnable_ = false;
    bool multiEnable_ = false;
    int exeCountMax_ = 0;
    int exeCountMin_ = 0;
};
