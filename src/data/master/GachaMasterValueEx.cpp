/*
 * Works out which draws a summon offers and builds the version of it that a running campaign
 * changes. Construction reads the base row first and then splits its draw counts into a list,
 * limits and flags. setCampaignValue copies the row, checks the campaign's window, fetches the
 * player's step count and changes the copy according to the campaign kind, handing step-ups to
 * applyStepup.
 */
#include "data/master/GachaMasterValueEx.h"

#include "data/master/CampaignGachaMaster.h"
#include "data/master/GameUtils.h"
#include "data/master/StepupGachaMaster.h"
#include "data/user/UserCampaignGacha.h"
#include "ui/SystemUtils.h"

namespace {
// Campaign kinds of the campaign gacha master.
constexpr int kKindRates = 1;
constexpr int kKindStepupSingle = 2;
constexpr int kKindStepupMulti = 3;
constexpr int kKindRetry = 4;
constexpr int kKindPriceAfterCount = 5;
constexpr int kKindDrawList = 6;

std::vector<int> toInts(const std::string& text) {
    std::vector<int> values;
    SystemUtils::convertStringToVectorInt(values, text, ":");
    return values;
}
}  // namespace

// The base constructor has to fill exe_cnt_ before the body runs, because readDrawCounts parses
// that member.
GachaMasterValueEx::GachaMasterValueEx(const engine::ValueMap& row) : GachaMasterValue(row) { readDrawCounts(); }

GachaMasterValueEx::GachaMasterValueEx(const RowReader& read) : GachaMasterValue(read) { readDrawCounts(); }

void GachaMasterValueEx::readDrawCounts() {
    exeCountList_ = toInts(exe_cnt_);
    if (exeCountList_.size() == 1) {
        // One count is both the largest and the smallest, so the friend-point summon's count
        // stays within what is offered.
        exeCountMax_ = exeCountMin_ = exeCountList_.front();
        if (exeCountMax_ > 1) {
            multiEnable_ = true;
        } else {
            singleEnable_ = true;
        }
        return;
    }
    // "1:10" ends with minimum 1 and maximum 10, enabling both draws; "5:10" enables the multi
    // draw alone. An empty list leaves the maximum 0 and the minimum INT_MAX, so both flags come
    // out false.
    exeCountMax_ = 0;
    exeCountMin_ = INT_MAX;
    for (int count : exeCountList_) {
        if (count > exeCountMax_) exeCountMax_ = count;
        if (count < exeCountMin_) exeCountMin_ = count;
    }
    singleEnable_ = exeCountMin_ == 1;
    multiEnable_ = exeCountMax_ > 1;
}

CampaignGachaMasterValueEx GachaMasterValueEx::getCampaign() const {
    return *CampaignGachaMaster::getOrCreate()->getValueFromPrimaryKey(campaign_id_);
}

GachaMasterValueEx GachaMasterValueEx::setCampaignValue() const {
    GachaMasterValueEx summon(*this);
    if (campaign_id_ == 0) return summon;
    const CampaignGachaMasterValueEx campaign = getCampaign();
    if (!GameUtils::checkDate(campaign.start_date(), campaign.end_date())) return summon;
    // The step count is kept per summon and campaign, so both ids form the key.
    const int stepCount =
        UserCampaignGacha::getOrCreate()->getValueFromPrimaryKey(gacha_id_, campaign.campaign_id())->step_cnt();
    switch (campaign.kind()) {
        case kKindRates:
        case kKindDrawList:
            if (!campaign.rarity_rate().empty()) summon.rarity_rate_ = campaign.rarity_rate();
            if (campaign.gacha_list_id() != 0) summon.gacha_list_id_ = campaign.gacha_list_id();
            break;
        case kKindStepupSingle:
        case kKindStepupMulti:
            // Runs on the copy, since applyStepup overwrites the price and draw flags of its own
            // object. The default row returned on failure has gacha_id 0.
            if (!summon.applyStepup(campaign, stepCount)) return GachaMasterValueEx();
            break;
        case kKindRetry:
            summon.retryEnable_ = campaign.retry_flg() > 0;
            break;
        case kKindPriceAfterCount: {
            // [count, price]; a plan without both leaves the summon as stored.
            const std::vector<int> plan = toInts(campaign.use_value());
            // The count must be exceeded: with a plan of "3:50", step count 3 keeps the stored
            // price and 4 gives 50. Returning here also skips the layout and the marks below.
            if (plan.size() < 2 || plan[0] >= stepCount) return summon;
            summon.use_value_ = plan[1];
            break;
        }
        default:
            break;
    }
    // Reached by unknown kinds too, which then change nothing but the layout and the marks. An
    // empty layout name keeps the summon's own.
    if (!campaign.csb_file_name().empty()) summon.csb_file_name_ = campaign.csb_file_name();
    summon.campaign_id_ = 1;
    summon.campaignKind_ = campaign.kind();
    return summon;
}

bool GachaMasterValueEx::applyStepup(const CampaignGachaMasterValueEx& campaign, int stepCount) {
    const StepupGachaMasterValueEx* plan =
        StepupGachaMaster::getOrCreate()->getValueFromPrimaryKey(campaign.stepup_id());
    // A plan of no steps has nothing to offer (and nothing to divide by).
    if (plan->max() <= 0 || stepCount < 0) return false;
    int step = stepCount;
    if (plan->loop_flg()) {
        // A looping plan wraps round: with max 3, step count 4 gives step 1, the second price.
        // Without looping, step count 3 is already past the last step, 2.
        step = stepCount % plan->max();
    } else if (stepCount >= plan->max()) {
        return false;
    }
    // An empty price list keeps the stored price at whatever step.
    if (!plan->use_value().empty()) {
        const std::vector<int> prices = toInts(plan->use_value());
        // A step the price list does not reach is not offered rather than priced from nowhere.
        if (step >= static_cast<int>(prices.size())) return false;
        use_value_ = prices[step];
    }
    // Replaces the flags derived from exe_cnt, so exactly one draw is offered; the count list and
    // its limits stay as they were.
    singleEnable_ = campaign.kind() == kKindStepupSingle;
    multiEnable_ = campaign.kind() == kKindStepupMulti;
    return true;
}
