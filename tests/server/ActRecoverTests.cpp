/*
 * Checks the action point recovery against a local server started anew for each test, so the
 * stored values begin from the same state every time. Requests go out signed for the returning
 * player, and the points, tickets and stones are read back from the JSON in the reply. The steps
 * within a test build on one another: the first stone is spent only after ten recoveries have used
 * up the tickets.
 */
#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include "SignedClient.h"
#include "support/LocalServer.h"

namespace {

constexpr const char* kPath = "/shop/act_recover.php";

// The recovery as the local server keeps it: the returning player holds 20 of 30 points, ten
// full-recovery tickets (item 1), no half ones (item 15) and 120 stones.
class ActRecoverApi : public ::testing::Test {
protected:
    void SetUp() override {
        server = std::make_unique<support::LocalServer>();
        ASSERT_TRUE(server->start()) << server->error();
        client = std::make_unique<SignedClient>(server->port());
    }
    SignedClient::Reply recover(const std::string& extra = "") {
        return client->postJson(kPath, SignedClient::commonParametersOf(kReturning, extra));
    }
    // Rows are matched by their "item_id", not by member name, and an item without a row counts as
    // 0.
    static int itemCount(const rapidjson::Document& result, int itemId) {
        for (const auto& row : result["user_item"].GetObject()) {
            if (row.value["item_id"].GetInt() == itemId) return row.value["num"].GetInt();
        }
        return 0;
    }
    std::unique_ptr<support::LocalServer> server;
    std::unique_ptr<SignedClient> client;
};

TEST_F(ActRecoverApi, TicketsGoFirstThenStonesAndEachRecoveryAddsTheMaximum) {
    for (int i = 1; i <= 10; ++i) {
        auto reply = recover();
        ASSERT_EQ(reply.code, 1) << reply.body;
        rapidjson::Document result;
        result.Parse(reply.result.c_str());
        ASSERT_TRUE(result.IsObject());
        // The maximum of 30 is added without a cap: 20 becomes 50 after the first recovery and 320
        // after the tenth.
        EXPECT_EQ(result["user_status"]["actpt"].GetInt(), 20 + 30 * i);
        EXPECT_EQ(itemCount(result, 1), 10 - i);
        EXPECT_EQ(result["user_data"]["real_money_point"].GetInt(), 120);
    }
    auto paid = recover();
    ASSERT_EQ(paid.code, 1);
    rapidjson::Document result;
    result.Parse(paid.result.c_str());
    EXPECT_EQ(result["user_data"]["real_money_point"].GetInt(), 119) << "no ticket left: a stone";
    EXPECT_EQ(itemCount(result, 2), 3) << "other items are answered as they are";
}

TEST_F(ActRecoverApi, AHalfRecoveryWithoutATicketIsRefusedAndChangesNothing) {
    auto refused = recover(R"("type":1)");
    EXPECT_NE(refused.code, 1);
    auto full = recover();
    ASSERT_EQ(full.code, 1);
    rapidjson::Document result;
    result.Parse(full.result.c_str());
    // The refusal is proved by the next recovery: 20 + 30 points and 10 - 1 tickets leave no room
    // for an earlier change.
    EXPECT_EQ(result["user_status"]["actpt"].GetInt(), 50);
    EXPECT_EQ(itemCount(result, 1), 9);
}

}  // namespace
