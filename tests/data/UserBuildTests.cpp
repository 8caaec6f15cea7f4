/*
 * Sends a building investment to the local server and checks that the reply refreshes the tables
 * it carries, leaves the others alone, and that a failed request changes nothing. The later tests
 * load the building and book tables from the account, or fill them from JSON without a server, to
 * pin down how dates, flags and repeated ids are read.
 */
#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "data/user/UserBook.h"
#include "data/user/UserBookComp.h"
#include "data/user/UserBuild.h"
#include "data/user/UserData.h"
#include "data/user/UserStatus.h"

namespace {

using datatest::fill;

class UserBuildTest : public datatest::ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        // These rows are filled by hand, not loaded. The status differs from the account's on
        // purpose of the check below: 3400 exp here becomes 1600 once a reply brings the account's
        // row.
        builds = fill<UserBuild>(R"({"update_time": 1, "1": {"build_id": 1, "lv": 2, "exp": 150}})");
        fill<UserData>(R"({"update_time": 1, "1": {"game_money": 5000}})");
        fill<UserStatus>(R"({"update_time": 1, "1": {"lv": 12, "exp": 3400}})");
    }
    int gold() const { return UserData::_instance->getValue()->getGameMoney(); }

    UserBuild* builds = nullptr;
};

TEST_F(UserBuildTest, AnInvestmentRefreshesBuildingsMoneyAndStatus) {
    EXPECT_TRUE(builds->levelupConfRequest(1));
    EXPECT_EQ(builds->getValueFromPrimaryKey(1)->lv(), 2) << "nothing changes before the reply";
    ASSERT_TRUE(stepUntilIdle());
    EXPECT_EQ(sent(UserBuild::kInvestmentConfPath).at("id").asInt(), 1);
    EXPECT_EQ(builds->getValueFromPrimaryKey(1)->lv(), 3);
    EXPECT_EQ(builds->getValueFromPrimaryKey(1)->exp(), 300);
    // Building 8 was not filled in, so its date shows that a reply adds rows as well as updating
    // them.
    EXPECT_EQ(builds->getValueFromPrimaryKey(8)->release_date(), datatest::at("2024-03-01 09:30:00"));
    // The returning player's castle 2 to 3 costs the table's 300 of the 5,000 held.
    EXPECT_EQ(gold(), 4700);
    EXPECT_EQ(UserStatus::_instance->getValue()->getExp(), 1600) << "the status as the account holds it";
}

TEST_F(UserBuildTest, AReplyWithBuildingsOnlyKeepsTheMoney) {
    // The reply has no money or status part, so both must keep the values from SetUp.
    ASSERT_TRUE(server->script(UserBuild::kInvestmentConfPath,
                               R"([{"result": {"build": {"1": {"build_id": 1, "lv": 4}}}}])"));
    builds->levelupConfRequest(1);
    ASSERT_TRUE(stepUntilIdle());
    EXPECT_EQ(builds->getValueFromPrimaryKey(1)->lv(), 4);
    EXPECT_EQ(gold(), 5000);
    EXPECT_EQ(UserStatus::_instance->getValue()->getExp(), 3400);
}

TEST_F(UserBuildTest, AFailedInvestmentLeavesTheTables) {
    ASSERT_TRUE(server->script(UserBuild::kInvestmentConfPath, R"([{"code": 3}])"));
    builds->levelupConfRequest(1);
    ASSERT_TRUE(stepUntilFailed());
    ASSERT_TRUE(answerStartOverPopup("UnexpectedErrorPopup"));
    EXPECT_EQ(builds->getValueFromPrimaryKey(1)->lv(), 2);
    EXPECT_EQ(gold(), 5000);
}

TEST_F(UserBuildTest, TheLandsTablesLoadFromTheAccount) {
    // The account's rows replace the hand-filled ones here; getOrCreate is used because SetUp
    // fills neither of the book tables.
    ASSERT_TRUE(loadUserTable(UserBuild::getOrCreate()));
    ASSERT_TRUE(loadUserTable(UserBook::getOrCreate()));
    ASSERT_TRUE(loadUserTable(UserBookComp::getOrCreate()));
    EXPECT_EQ(UserBuild::_instance->getValueMax(), 2);
    EXPECT_EQ(UserBook::_instance->getValueFromPrimaryKey(1)->insert_date(), datatest::at("2024-02-10 12:00:00"));
    const UserBookCompValue* comp = UserBookComp::_instance->getValueFromPrimaryKey(1);
    EXPECT_FALSE(comp->comp_flg());
    EXPECT_EQ(comp->comp_date(), -1) << "an empty date is not a date";
}

class UserBookTest : public datatest::TableTest {};

TEST_F(UserBookTest, RowsReadTheirColumnsAndLaterKeysWin) {
    // Rows are keyed by their own id column, here book_id 4, and not by the outer "1" of the JSON.
    UserBook* books = fill<UserBook>(R"({"update_time": 1, "1": {"own_id": 1001, "book_id": 4, "kind": 2}})");
    EXPECT_EQ(books->getValueFromPrimaryKey(4)->kind(), 2);
    EXPECT_EQ(books->getValueFromPrimaryKey(4)->insert_date(), -1) << "a missing date";
    // An id without a row gives a default row whose id is 0, so the pointer can be read without a
    // null check.
    EXPECT_EQ(books->getValueFromPrimaryKey(5)->book_id(), 0);

    // Both entries name build_id 6, so they share one row, and the second one's level 5 replaces
    // the first one's 1.
    UserBuild* builds = fill<UserBuild>(R"({"update_time": 1, "1": {"build_id": 6, "lv": 1},
        "2": {"build_id": 6, "lv": 5, "exp": 40, "release_date": "2024-03-01 09:30:00"}})");
    EXPECT_EQ(builds->getValueMax(), 1);
    EXPECT_EQ(builds->getValueFromPrimaryKey(6)->lv(), 5);

    UserBookComp* comps = fill<UserBookComp>(R"({"update_time": 1,
        "1": {"book_comp_id": 2, "comp_flg": 1, "comp_date": "2024-03-01 09:30:00", "item_flg": 3}})");
    const UserBookCompValue* comp = comps->getValueFromPrimaryKey(2);
    EXPECT_TRUE(comp->comp_flg());
    EXPECT_TRUE(comp->item_flg()) << "any non-zero flag";
    EXPECT_EQ(comp->comp_date(), datatest::at("2024-03-01 09:30:00"));
}

}  // namespace
