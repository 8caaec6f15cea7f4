/*
 * Checks which presents the box lists at a given time, how campaign gacha counts are stored under
 * two keys, and that the present box can be loaded alone from the local server. Listing compares
 * each end date with the game clock, so the tests fix the clock before they read. Rows that are
 * not listed stay in the table and can still be looked up by key.
 */
#include <gtest/gtest.h>

#include <vector>

#include "DataTestSupport.h"
#include "data/master/GameUtils.h"
#include "data/user/UserCampaignGacha.h"
#include "data/user/UserPresent.h"

namespace {

using datatest::fill;

// Reduces a listing to its u_ids in the order given, so one comparison covers both content and
// order.
std::vector<int> uIds(const std::vector<const UserPresentValue*>& presents) {
    std::vector<int> ids;
    for (const UserPresentValue* present : presents) ids.push_back(present->u_id());
    return ids;
}

class UserPresentTest : public datatest::TableTest {};

TEST_F(UserPresentTest, OnlyPresentsStillToEndAreListed) {
    UserPresent* presents = fill<UserPresent>(R"({"update_time": 1,
        "1": {"u_id": 9, "kind": 8, "value1": 8, "value2": 12, "value3": 3, "end_date": "2024-04-01 10:00:01",
              "insert_date": "2024-03-01 10:00:00", "comment": "お詫び"},
        "2": {"u_id": 3, "end_date": "2024-04-01 10:00:00"},
        "3": {"u_id": 5, "end_date": "never"},
        "4": {"u_id": 4, "end_date": "2024-04-02 00:00:00"}})");
    GameUtils::setFixedNow(datatest::at("2024-04-01 10:00:00"));
    // At 10:00:00 u_id 9 has one second left and is listed, while u_id 3 ends at that very second
    // and is not.
    EXPECT_EQ(uIds(presents->getValuesAsArray()), (std::vector<int>{4, 9}))
        << "ascending u_id; ending this second or never dated: not listed";
    const UserPresentValue* present = presents->getValuesAsArray().back();
    EXPECT_EQ(present->kind(), 8);
    EXPECT_EQ(present->value(2), 12);
    EXPECT_EQ(present->value(3), 3);
    // Asking for a value the present does not have gives 0.
    EXPECT_EQ(present->value(6), 0);
    EXPECT_EQ(present->insert_date(), datatest::at("2024-03-01 10:00:00"));
    EXPECT_EQ(present->comment(), "お詫び");
    // A date that cannot be read becomes -1, which is before any present time, so the present
    // counts as ended.
    EXPECT_EQ(presents->getValueFromPrimaryKey(5)->end_date(), -1);

    GameUtils::setFixedNow(datatest::at("2030-01-01 00:00:00"));
    EXPECT_TRUE(presents->getValuesAsArray().empty());
    EXPECT_TRUE(fill<UserPresent>(R"({"update_time": 1})")->getValuesAsArray().empty());
}

TEST_F(UserPresentTest, CampaignCountsByGachaThenCampaign) {
    UserCampaignGacha* counts = fill<UserCampaignGacha>(R"({"update_time": 1,
        "1": {"own_id": 1001, "gacha_id": 2, "campaign_id": 1, "total_cnt": 10, "ten_cnt": 1, "step_cnt": 1},
        "2": {"gacha_id": 2, "campaign_id": 4, "step_cnt": 7},
        "3": {"gacha_id": 2, "campaign_id": 4, "step_cnt": 8}})");
    ASSERT_EQ(counts->getValue().size(), 1u);
    EXPECT_EQ(counts->getValue().at(2).size(), 2u) << "two campaigns of one gacha share its inner map";
    const UserCampaignGachaValue* row = counts->getValueFromPrimaryKey(2, 1);
    EXPECT_EQ(row->own_id(), 1001);
    EXPECT_EQ(row->total_cnt(), 10);
    EXPECT_EQ(row->ten_cnt(), 1);
    EXPECT_EQ(counts->getValueFromPrimaryKey(2, 4)->step_cnt(), 8) << "the later row of the same keys";
    // A missing campaign and, below, a missing gacha both give a record of zeros, so callers need
    // no test for either key.
    EXPECT_EQ(counts->getValueFromPrimaryKey(2, 9)->step_cnt(), 0);
    EXPECT_EQ(counts->getValueFromPrimaryKey(5, 1)->total_cnt(), 0);
}

class PresentBoxLoadTest : public datatest::ServerTest {};

TEST_F(PresentBoxLoadTest, ThePresentBoxLoadsByItself) {
    ASSERT_TRUE(loadUserTable(UserPresent::getOrCreate()));
    // The general user data request is used, with the table's name telling the server what to
    // send.
    EXPECT_EQ(sent(BaseUserData::kGetUserDataFileName).at("name").asString(), "user_present");
    GameUtils::setFixedNow(datatest::at("2024-04-01 10:00:00"));
    EXPECT_EQ(uIds(UserPresent::_instance->getValuesAsArray()), (std::vector<int>{2}));
    GameUtils::setFixedNow(0);
}

}  // namespace
