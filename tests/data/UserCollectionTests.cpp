/*
 * Loads small JSON tables into the user and master data classes and checks the lookups and answers
 * derived from them. The first two tests stay within the user tables: ownership by key, a refresh,
 * and a single row of counters. The exchange test also needs two master tables, because a player's
 * event row holds the points and the counts taken, while prices and limits come from the scheme
 * its event points to.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "DataTestSupport.h"
#include "data/master/EventMaster.h"
#include "data/master/EventPointMaster.h"
#include "data/user/UserChaosWord.h"
#include "data/user/UserConversation.h"
#include "data/user/UserDegree.h"
#include "data/user/UserDocument.h"
#include "data/user/UserEvent.h"

namespace {

using datatest::at;
using datatest::fill;
using datatest::json;

using CollectionTest = datatest::TableTest;

TEST_F(CollectionTest, OwnershipLists) {
    UserChaosWord* words = fill<UserChaosWord>(R"({"update_time": 1})");
    UserConversation* seen = fill<UserConversation>(R"({"update_time": 1})");
    EXPECT_FALSE(words->isHave(3));
    EXPECT_FALSE(seen->isAlreadyPlay(3));

    // Lookups go by the row's own id column, not by the outer JSON key: word 5 sits under "2" and
    // degree 2 under "1".
    words = fill<UserChaosWord>(R"({"update_time": 1,
        "1": {"own_id": 1001, "chaos_word_id": 3, "insert_date": "2024-04-01 10:00:00"},
        "2": {"own_id": 1001, "chaos_word_id": 5, "insert_date": "now"}})");
    seen = fill<UserConversation>(R"({"update_time": 1, "1": {"conversation_id": 3, "date": "2024-04-01 10:00:00"}})");
    UserDegree* degrees = fill<UserDegree>(R"({"update_time": 1, "1": {"degree_id": 2, "insert_date": "2024-04-01 10:00:00"}})");
    EXPECT_TRUE(words->isHave(3));
    EXPECT_FALSE(words->isHave(4));
    EXPECT_EQ(words->getValueFromPrimaryKey(3)->insert_date(), at("2024-04-01 10:00:00"));
    EXPECT_EQ(words->getValueFromPrimaryKey(5)->insert_date(), -1) << "not a date";
    EXPECT_EQ(words->getValueFromPrimaryKey(3)->own_id(), 1001);
    EXPECT_TRUE(seen->isAlreadyPlay(3));
    EXPECT_EQ(seen->getValueFromPrimaryKey(3)->date(), at("2024-04-01 10:00:00"));
    EXPECT_EQ(degrees->getValueFromPrimaryKey(2)->degree_id(), 2);
    // A key with no row still gives an object that can be dereferenced, and its numbers read 0.
    EXPECT_EQ(degrees->getValueFromPrimaryKey(9)->degree_id(), 0);

    // A refresh that drops the row.
    words->setValue(json(R"({"chaos_word": {"1": {"chaos_word_id": 5}}})"), "chaos_word");
    // setValue replaces the rows instead of merging them: word 3 is absent from the new JSON, so
    // it is gone, and word 5 is found although it moved to key "1".
    EXPECT_FALSE(words->isHave(3));
    EXPECT_TRUE(words->isHave(5));
}

TEST_F(CollectionTest, LifetimeCounters) {
    UserDocument* document = fill<UserDocument>(R"({"update_time": 1, "1": {"own_id": 1001, "login_cnt": 12,
        "death_enemy_cnt": 340, "expedition_failure_cnt": 2}})");
    const UserDocumentValue* counters = document->getValue();
    ASSERT_NE(counters, nullptr);
    EXPECT_EQ(counters->login_cnt(), 12);
    EXPECT_EQ(counters->death_enemy_cnt(), 340);
    EXPECT_EQ(counters->expedition_failure_cnt(), 2);
    EXPECT_EQ(counters->ghost_win_cnt(), 0) << "absent reads 0";
}

// Event 1 exchanges with scheme 1: reward 0 costs 100 without a limit, reward 1 costs 250 once,
// reward 2 costs 50 three times; event 2 has no scheme.
TEST_F(CollectionTest, PointExchanges) {
    fill<EventMaster>(R"({"update_time": 1, "1": {"event_id": 1, "point_id": 1}, "2": {"event_id": 2, "point_id": 0}})");
    // The two columns are split differently. The price is the number before the first comma of
    // each "_" part, giving 100, 250 and 50; the limits are joined by ":" in reward order, giving
    // 0, 1 and 3, where 0 means unlimited. The player's column of the same name holds index:count
    // pairs instead.
    fill<EventPointMaster>(R"({"update_time": 1, "1": {"point_id": 1,
        "change_item_data": "100,8:1:1_250,7:1:2_50,0:10", "change_item_cnt": "0:1:3"}})");
    auto row = [](const std::string& columns) { return UserEventValueEx(json("{" + columns + "}")); };

    const UserEventValueEx counted = row(R"("event_id": 1, "change_item_cnt": "0:1,2:3")");
    EXPECT_EQ(counted.getChangeItemCount(0), 1);
    EXPECT_EQ(counted.getChangeItemCount(1), 0);
    EXPECT_EQ(counted.getChangeItemCount(2), 3);

    struct Case {
        const char* columns;
        int index;
        bool allowed;
    };
    // An exchange is allowed when the reward exists, the points cover its price and the count is
    // below its limit. With 60 points, reward 2 (cost 50, limit 3) passes after two exchanges and
    // is refused after three.
    const Case cases[] = {
        {R"("event_id": 1, "point": 100, "change_item_cnt": "0:40")", 0, true},    // no limit
        {R"("event_id": 1, "point": 99)", 0, false},                               // too few points
        {R"("event_id": 1, "point": 250, "change_item_cnt": "1:1")", 1, false},    // limit 1 reached
        {R"("event_id": 1, "point": 250)", 1, true},
        {R"("event_id": 1, "point": 60, "change_item_cnt": "2:2")", 2, true},
        {R"("event_id": 1, "point": 60, "change_item_cnt": "2:3")", 2, false},
        {R"("event_id": 1, "point": 900)", 3, false},                              // no such reward
        {R"("event_id": 1, "point": 900)", -1, false},
        {R"("event_id": 2, "point": 900)", 0, false},                              // no scheme
    };
    for (const Case& c : cases) EXPECT_EQ(row(c.columns).isPointChangeItem(c.index), c.allowed) << c.columns << " " << c.index;

    UserEvent* events = fill<UserEvent>(R"({"update_time": 1, "1": {"event_id": 1, "point": 300, "plan": 1,
        "easy_clear_flg": 1, "change_item_cnt": "1:1"}})");
    const UserEventValueEx* standing = events->getValueFromPrimaryKey(1);
    EXPECT_TRUE(standing->plan());
    EXPECT_TRUE(standing->easy_clear_flg());
    EXPECT_FALSE(standing->hard_clear_flg());
    // 300 points cover the 250 of reward 1, but its single exchange is already used.
    EXPECT_FALSE(standing->isPointChangeItem(1));
    EXPECT_TRUE(standing->isPointChangeItem(0));
    EXPECT_FALSE(events->getValueFromPrimaryKey(7)->isPointChangeItem(0));
}

}  // namespace
