/*
 * Checks how a summon row answers for itself and how setCampaignValue turns it into the row
 * offered under a campaign. A test stores summon 1, then fills the campaign, the player's count
 * and, for step-ups, the price plan; the ids 1, 5 and 2 in the helpers link the four tables.
 * setCampaignValue works from the tables as they stand at the call, so one stored row can be asked
 * again after each refill. An id of 0 in the result means the summon is not offered.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "data/master/CampaignGachaMaster.h"
#include "data/master/GachaMaster.h"
#include "data/master/StepupGachaMaster.h"
#include "data/user/UserCampaignGacha.h"

namespace {

using datatest::fill;

class GachaMasterTest : public datatest::TableTest {
protected:
    // Summon 1 with the campaign given, priced 50, drawn once or ten times.
    const GachaMasterValueEx* summonWith(int campaignId) {
        fill<GachaMaster>(fmt::format(R"({{"update_time": 1, "1": {{"gacha_id": 1, "use_value": 50,
            "exe_cnt": "1:10", "rarity_rate": "50:50", "gacha_list_id": 7, "campaign_id": {},
            "csb_file_name": "csb/gacha/plain.csb"}}}})",
                                      campaignId));
        // The tests keep this pointer while they refill the other tables. A further call to this
        // helper refills GachaMaster itself, so use the pointer that call returns from then on.
        return GachaMaster::_instance->getValueFromPrimaryKey(1);
    }
    // Campaign 5 of the kind, running always, with the columns given.
    void campaign(int kind, const std::string& columns) {
        // The columns are bare JSON members; the comma goes in only when there are some, or the
        // object would end in one.
        fill<CampaignGachaMaster>(fmt::format(
            R"({{"update_time": 1, "5": {{"campaign_id": 5, "kind": {}, "start_date": "", "end_date": ""{}}}}})", kind,
            columns.empty() ? "" : ", " + columns));
    }
    void steps(int count) {
        fill<UserCampaignGacha>(fmt::format(
            R"({{"update_time": 1, "1": {{"gacha_id": 1, "campaign_id": 5, "step_cnt": {}}}}})", count));
    }
    // A campaign picks this plan with stepup_id 2. The prices are joined by colons, one for each
    // step from count 0.
    void plan(int max, int loop, const std::string& prices) {
        fill<StepupGachaMaster>(fmt::format(
            R"({{"update_time": 1, "2": {{"stepup_id": 2, "max": {}, "loop_flg": {}, "use_value": "{}"}}}})", max, loop,
            prices));
    }
};

TEST_F(GachaMasterTest, DrawCountsDecideTheOfferedDraws) {
    struct Case {
        const char* exeCnt;
        bool single;
        bool multi;
        int max;
        int min;
    };
    // A 1 in the list allows the single draw and a larger count the multi draw, so 5:10 offers
    // multi only. An empty list gives maximum 0 but the largest int as minimum, which must not be
    // taken for a draw count.
    const Case cases[] = {
        {"10", false, true, 10, 10}, {"1", true, false, 1, 1},     {"1:10", true, true, 10, 1},
        {"5:10", false, true, 10, 5}, {"", false, false, 0, 2147483647},
    };
    for (const Case& c : cases) {
        fill<GachaMaster>(fmt::format(R"({{"update_time": 1, "1": {{"gacha_id": 1, "exe_cnt": "{}"}}}})", c.exeCnt));
        const GachaMasterValueEx* row = GachaMaster::_instance->getValueFromPrimaryKey(1);
        EXPECT_EQ(row->singleEnable(), c.single) << c.exeCnt;
        EXPECT_EQ(row->multiEnable(), c.multi) << c.exeCnt;
        EXPECT_EQ(row->exeCountMax(), c.max) << c.exeCnt;
        EXPECT_EQ(row->exeCountMin(), c.min) << c.exeCnt;
    }
    // An unknown key gives a default row with id 0 and not a null pointer.
    const GachaMasterValueEx* missing = GachaMaster::_instance->getValueFromPrimaryKey(9);
    EXPECT_EQ(missing->gacha_id(), 0);
    EXPECT_FALSE(missing->singleEnable() || missing->multiEnable());
}

TEST_F(GachaMasterTest, RowsReadEveryColumn) {
    fill<GachaMaster>(R"({"update_time": 1, "4": {"gacha_id": 4, "name": "ノーマル召喚", "category": 3,
        "gacha_list_id": 2, "use_value": 200, "rarity_rate": "70:30", "boost_rate": 10, "campaign_id": 6,
        "start_date": "2024-04-01 10:00:00", "end_date": "not a date", "exe_cnt": "1:10", "next_gacha_id": 5,
        "csb_file_name": "csb/gacha/friend.csb"}})");
    const GachaMasterValueEx* row = GachaMaster::_instance->getValueFromPrimaryKey(4);
    EXPECT_EQ(row->name(), "ノーマル召喚");
    EXPECT_EQ(row->category(), 3);
    EXPECT_EQ(row->gacha_list_id(), 2);
    EXPECT_EQ(row->use_value(), 200);
    EXPECT_EQ(row->boost_rate(), 10);
    EXPECT_EQ(row->start_date(), datatest::at("2024-04-01 10:00:00"));
    EXPECT_EQ(row->end_date(), -1);
    EXPECT_EQ(row->exeCountList(), (std::vector<int>{1, 10}));
    EXPECT_EQ(row->next_gacha_id(), 5);
    // The row names campaign 6, yet its kind is 0: the kind is set on the row setCampaignValue
    // returns.
    EXPECT_EQ(row->campaignKind(), 0);
    EXPECT_FALSE(row->retryEnable());
}

TEST_F(GachaMasterTest, StepupMultiPricesEachStepUntilTheLast) {
    const GachaMasterValueEx* stored = summonWith(5);
    campaign(3, R"("stepup_id": 2)");
    plan(3, 0, "0:150:300");
    const int prices[] = {0, 150, 300};
    // The count is the index into the prices, and the first step's 0 is a real price, not a
    // missing one.
    for (int count = 0; count < 3; ++count) {
        steps(count);
        const GachaMasterValueEx summon = stored->setCampaignValue();
        EXPECT_EQ(summon.use_value(), prices[count]) << count;
        EXPECT_FALSE(summon.singleEnable()) << count;
        EXPECT_TRUE(summon.multiEnable()) << count;
        // The result carries 1 in place of the campaign's id 5, as a mark that a campaign applied.
        EXPECT_EQ(summon.campaign_id(), 1);
        EXPECT_EQ(summon.campaignKind(), 3);
    }
    steps(3);
    const GachaMasterValueEx over = stored->setCampaignValue();
    EXPECT_EQ(over.gacha_id(), 0) << "the step-up is over: not offered";
    EXPECT_FALSE(over.singleEnable() || over.multiEnable());
    EXPECT_EQ(stored->use_value(), 50) << "the stored row never changes";
    EXPECT_EQ(stored->campaign_id(), 5);

    plan(3, 1, "0:150:300");
    // The count wraps at max: 4 % 3 = 1, the second price.
    steps(4);
    EXPECT_EQ(stored->setCampaignValue().use_value(), 150) << "a looping plan starts again";

    // The looping plan and count 4 are still in place; going from kind 3 to 2 swaps the multi draw
    // for the single.
    campaign(2, R"("stepup_id": 2)");
    const GachaMasterValueEx single = stored->setCampaignValue();
    EXPECT_TRUE(single.singleEnable());
    EXPECT_FALSE(single.multiEnable());
}

TEST_F(GachaMasterTest, StepupPlansBeyondTheirLimitsAreNotOffered) {
    const GachaMasterValueEx* stored = summonWith(5);
    campaign(3, R"("stepup_id": 2)");
    struct Case {
        int max;
        int loop;
        const char* prices;
        int count;
    };
    // No steps (looping or not), a step past the price list, a count the server sent negative.
    const Case cases[] = {{0, 1, "0:150", 0}, {0, 0, "0:150", 0}, {-2, 1, "0", 3}, {3, 0, "0:150", 2}, {3, 1, "0", -1}};
    // Wrapping alone would not make these counts valid: in C++ 3 % -2 is 1, past the only price,
    // -1 % 3 is -1, and a remainder by 0 is undefined. In the fourth case count 2 is under max 3,
    // but the price list ends at index 1.
    for (const Case& c : cases) {
        plan(c.max, c.loop, c.prices);
        steps(c.count);
        EXPECT_EQ(stored->setCampaignValue().gacha_id(), 0) << c.max << " " << c.prices << " " << c.count;
    }
    // A plan without prices keeps the summon's own.
    plan(3, 0, "");
    steps(1);
    EXPECT_EQ(stored->setCampaignValue().use_value(), 50);
    // An unknown plan is the default row: no steps.
    campaign(3, R"("stepup_id": 9)");
    EXPECT_EQ(stored->setCampaignValue().gacha_id(), 0);
}

TEST_F(GachaMasterTest, PriceAfterACountAppliesOnlyPastIt) {
    const GachaMasterValueEx* stored = summonWith(5);
    // The pair is a count and the price that holds beyond it: count 3 still costs 50, count 4
    // costs 100.
    campaign(5, R"("use_value": "3:100", "csb_file_name": "csb/gacha/sale.csb")");
    steps(3);
    GachaMasterValueEx summon = stored->setCampaignValue();
    EXPECT_EQ(summon.use_value(), 50);
    EXPECT_EQ(summon.campaign_id(), 5) << "unchanged, without marks";
    EXPECT_EQ(summon.campaignKind(), 0);
    EXPECT_EQ(summon.csb_file_name(), "csb/gacha/plain.csb");
    steps(4);
    summon = stored->setCampaignValue();
    EXPECT_EQ(summon.use_value(), 100);
    EXPECT_EQ(summon.campaign_id(), 1);
    EXPECT_EQ(summon.campaignKind(), 5);
    EXPECT_EQ(summon.csb_file_name(), "csb/gacha/sale.csb");
    // A plan of one entry has no price to give.
    campaign(5, R"("use_value": "3")");
    // The count is still 4, past the 3, so the missing price alone keeps the campaign from
    // applying.
    summon = stored->setCampaignValue();
    EXPECT_EQ(summon.use_value(), 50);
    EXPECT_EQ(summon.campaignKind(), 0);
}

TEST_F(GachaMasterTest, RatesRetryAndEndedCampaigns) {
    const GachaMasterValueEx* stored = summonWith(5);
    campaign(1, R"("rarity_rate": "10:90", "gacha_list_id": 9)");
    GachaMasterValueEx summon = stored->setCampaignValue();
    EXPECT_EQ(summon.rarity_rate(), "10:90");
    EXPECT_EQ(summon.gacha_list_id(), 9);

    campaign(6, R"("csb_file_name": "csb/gacha/list.csb")");
    // Each call starts from the stored row, so the rate 10:90 and list 9 do not carry over.
    summon = stored->setCampaignValue();
    EXPECT_EQ(summon.rarity_rate(), "50:50") << "an empty rate keeps the summon's";
    EXPECT_EQ(summon.gacha_list_id(), 7);
    EXPECT_EQ(summon.csb_file_name(), "csb/gacha/list.csb");
    EXPECT_EQ(summon.campaign_id(), 1);
    EXPECT_EQ(summon.campaignKind(), 6);

    campaign(4, R"("retry_flg": 1)");
    EXPECT_TRUE(stored->setCampaignValue().retryEnable());
    campaign(4, R"("retry_flg": 0)");
    EXPECT_FALSE(stored->setCampaignValue().retryEnable());

    fill<CampaignGachaMaster>(R"({"update_time": 1, "5": {"campaign_id": 5, "kind": 1, "rarity_rate": "10:90",
        "start_date": "2015-01-01 00:00:00", "end_date": "2015-02-01 00:00:00"}})");
    summon = stored->setCampaignValue();
    EXPECT_EQ(summon.campaign_id(), 5) << "an ended campaign leaves the summon as stored";
    EXPECT_EQ(summon.rarity_rate(), "50:50");

    // A campaign the table lacks: its default row runs always and changes only the marks.
    summon = summonWith(8)->setCampaignValue();
    EXPECT_EQ(summon.campaign_id(), 1);
    EXPECT_EQ(summon.campaignKind(), 0);
    EXPECT_EQ(summon.use_value(), 50);
    // Campaign 0 means none, so the summon is not even marked, unlike with the unknown campaign 8.
    EXPECT_EQ(summonWith(0)->setCampaignValue().campaign_id(), 0);
}

}  // namespace
