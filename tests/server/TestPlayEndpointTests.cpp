/*
 * Tests the request that fills an account with the rows of the test account "fixture-testplay".
 * Each test starts its own server and signed client, then works through call, which posts for a
 * given account and returns the parsed result. The outcome is checked by counting table rows
 * before and after, and by the "success" member of the reply.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <rapidjson/document.h>

#include "SignedClient.h"
#include "support/LocalServer.h"

namespace {

constexpr const char* kCreatePath = "/vorenich/create_testplay_data.php";

class TestPlayEndpointApi : public ::testing::Test {
protected:
    void SetUp() override {
        server = std::make_unique<support::LocalServer>();
        // The client needs the port of a started server, so a failed start ends the setup here and
        // the test body does not run.
        ASSERT_TRUE(server->start()) << server->error();
        client = std::make_unique<SignedClient>(server->port());
    }

    rapidjson::Document call(const std::string& path, const std::string& extra, const std::string& uuid) {
        // A code other than 1 is recorded as a failure but does not stop the test; the result is
        // still parsed and returned.
        auto reply = client->postJson(path, SignedClient::commonParametersOf(uuid, extra));
        EXPECT_EQ(reply.code, 1) << path << ": " << reply.body;
        return SignedClient::json(reply.result);
    }
    // The number of rows of one of the account's user tables.
    int rowCount(const std::string& uuid, const std::string& table) {
        rapidjson::Document doc = call("/user/get_user_data.php", "\"name\":\"" + table + "\"", uuid);
        int rows = 0;
        if (!doc.IsObject()) return -1;
        // Only members that are objects count as rows: two row objects beside a plain number give
        // 2. A table that is no object gives -1, apart from an empty one's 0.
        for (const auto& member : doc.GetObject()) rows += member.value.IsObject();
        return rows;
    }

    std::unique_ptr<support::LocalServer> server;
    std::unique_ptr<SignedClient> client;
};

TEST_F(TestPlayEndpointApi, ANewAccountGetsTheTestAccountsPartyAndCharacters) {
    rapidjson::Document registered = call("/user/regist_conf.php", "", "");
    // Stops the test here, since reading a missing "uuid" below would trip an assertion.
    ASSERT_TRUE(registered.HasMember("uuid"));
    const std::string uuid = registered["uuid"].GetString();
    EXPECT_EQ(rowCount(uuid, "user_character"), 2) << "a new account starts with the first party's two";
    EXPECT_EQ(call(kCreatePath, "", uuid)["success"].GetInt(), 1);
    for (const char* table : {"user_character", "user_party"}) {
        SCOPED_TRACE(table);
        const int given = rowCount(uuid, table);
        // Without this, two empty or two unreadable tables would pass the equality below.
        EXPECT_GT(given, 0);
        EXPECT_EQ(given, rowCount("fixture-testplay", table)) << "the test account's rows";
    }
    rapidjson::Document characters = call("/user/get_user_data.php", "\"name\":\"user_character\"", uuid);
    for (const auto& member : characters.GetObject()) {
        // Equal counts do not show whose rows they are; each character must carry the new
        // account's id.
        if (member.value.IsObject()) EXPECT_EQ(member.value["own_id"].GetInt(), registered["own_id"].GetInt());
    }
}

// A refusal here still answers code 1, which call expects, and shows only as "success" 0.
TEST_F(TestPlayEndpointApi, AnUnknownDeviceAndTheTestAccountItselfGetNothing) {
    EXPECT_EQ(call(kCreatePath, "", "no-such-device")["success"].GetInt(), 0);
    EXPECT_EQ(call(kCreatePath, "", "")["success"].GetInt(), 0);
    EXPECT_EQ(call(kCreatePath, "", "fixture-testplay")["success"].GetInt(), 0);
}

}  // namespace
