/*
 * Runs one present through a server of its own and reads the account's stored items before and
 * after the receive, so the check rests on what was kept and not on the reply.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <rapidjson/document.h>

#include "SignedClient.h"
#include "support/LocalServer.h"

namespace {

// A received present is the player's: the returning account's present 2 is twelve of item 8.
TEST(PresentReceiveApi, AReceivedItemIsAddedToTheAccountsItems) {
    support::LocalServer server;
    ASSERT_TRUE(server.start()) << server.error();
    SignedClient client(server.port());
    const std::string uuid = "fixture-returning";
    auto post = [&](const std::string& path, const std::string& extra) {
        return client.postJson(path, SignedClient::commonParametersOf(uuid, extra));
    };
    auto itemCount = [&](int itemId) {
        rapidjson::Document items = SignedClient::json(post("/user/get_user_data.php", R"("name":"user_item")").result);
        // The table also holds members that are no rows, such as update_time; IsObject passes over
        // them before item_id is read. An item without a row counts as 0.
        for (const auto& member : items.GetObject()) {
            if (member.value.IsObject() && member.value["item_id"].GetInt() == itemId) return member.value["num"].GetInt();
        }
        return 0;
    };
    ASSERT_EQ(itemCount(8), 0);
    auto reply = post("/present/receive.php", R"("present_unique_id":2)");
    ASSERT_EQ(reply.code, 1) << reply.body;
    EXPECT_EQ(itemCount(8), 12);
    EXPECT_EQ(itemCount(1), 10) << "the other items as they were";
}

}  // namespace
