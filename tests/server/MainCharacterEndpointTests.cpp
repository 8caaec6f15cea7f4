#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <rapidjson/document.h>

#include "SignedClient.h"
#include "support/LocalServer.h"

namespace {

// Magic 9, chant 5, intelligence 10 with 4 from the worn avatars; 10 points left, 4 spent; two
// status reset tickets and 50 stones; skills 6401 (set, cost 8), 6402 (cost 12, new), 6403 (cost
// 30), 6404 (cost 5). The bare account has spent nothing and holds neither tickets nor stones.
constexpr const char* kMain = "fixture-main-character";
constexpr const char* kMainCharacterBare = "fixture-main-character-bare";
constexpr int kMainOwnId = 6450;

class MainCharacterEndpointApi : public ::testing::Test {
protected:
    void SetUp() override {
        server = std::make_unique<support::LocalServer>();
        ASSERT_TRUE(server->start()) << server->error();
        client = std::make_unique<SignedClient>(server->port());
    }
    SignedClient::Reply post(const std::string& path, const std::string& extra, const char* account = kMain) {
        return client->postJson(path, SignedClient::commonParametersOf(account, extra));
    }
    rapidjson::Document call(const std::string& path, const std::string& extra, const char* account = kMain) {
        auto reply = post(path, extra, account);
        EXPECT_EQ(reply.code, 1) << path << ": " << reply.body;
        return SignedClient::json(reply.result);
    }
    long long stored(const std::string& table, const char* keyColumn, int key, const char* column) {
        rapidjson::Document doc = call("/user/get_user_data.php", "\"name\":\"" + table + "\"");
        if (!doc.IsObject()) return -1;
        for (const auto& row : doc.GetObject()) {
            if (row.value.IsObject() && row.value.HasMember(keyColumn) && row.value[keyColumn].GetInt() == key) {
                return row.value.HasMember(column) ? row.value[column].GetInt64() : -1;
            }
        }
        return -2;
    }
    long long statusOf(const char* column) { return stored("user_status", "own_id", kMainOwnId, column); }

    std::unique_ptr<support::LocalServer> server;
    std::unique_ptr<SignedClient> client;
};

TEST_F(MainCharacterEndpointApi, StatusPointsArePaidStepByStepAndRefusedBeyondThePoints) {
    for (const char* refused : {R"("magic":-1,"chant":0,"inte":0)", R"("magic":0,"chant":0)",
                                R"("magic":0,"chant":0,"inte":6)" /* 6 steps of 2 > 10 */}) {
        SCOPED_TRACE(refused);
        EXPECT_EQ(post("/user/status_conf.php", refused).code, kRefused);
    }
    EXPECT_EQ(statusOf("status_pt"), 10) << "a refusal spends nothing";
    rapidjson::Document done = call("/user/status_conf.php", R"("magic":1,"chant":0,"inte":2)");
    EXPECT_EQ(done["status"]["magic"].GetInt(), 10);
    EXPECT_EQ(done["status"]["inte"].GetInt(), 12);
    EXPECT_EQ(done["status"]["status_pt"].GetInt(), 10 - 1 - 2 - 2);
    EXPECT_EQ(statusOf("use_status_pt"), 4 + 5);
}

TEST_F(MainCharacterEndpointApi, AForgetTakesATicketFirstAndIsRefusedWithNothingSpentOrNothingToPay) {
    rapidjson::Document done = call("/user/status_reset_conf.php", "");
    ASSERT_TRUE(done.IsObject());
    EXPECT_EQ(done["status"]["magic"].GetInt(), 1);
    EXPECT_EQ(done["status"]["status_pt"].GetInt(), 14);
    EXPECT_EQ(done["status"]["use_status_pt"].GetInt(), 0);
    EXPECT_EQ(done["point"].GetInt(), 50) << "the ticket paid";
    EXPECT_EQ(stored("user_item", "item_id", 10, "num"), 1);
    EXPECT_EQ(post("/user/status_reset_conf.php", "").code, kRefused) << "nothing spent now";
    EXPECT_EQ(post("/user/status_reset_conf.php", "", kMainCharacterBare).code, kRefused);
}

TEST_F(MainCharacterEndpointApi, ASkillIsSetOnlyWhenOwnedAndWithinTheIntelligenceWithTheAvatars) {
    EXPECT_EQ(post("/item_data/esoteric/set_conf.php", R"("id":6403)").code, kRefused) << "30 > 10 + 4";
    EXPECT_EQ(post("/item_data/esoteric/set_conf.php", R"("id":9999)").code, kRefused);
    EXPECT_EQ(post("/item_data/esoteric/set_conf.php", R"("id":6404)", kMainCharacterBare).code, kRefused) << "not owned";
    rapidjson::Document done = call("/item_data/esoteric/set_conf.php", R"("id":6402)");
    EXPECT_EQ(done["status"]["esoteric_id"].GetInt(), 6402) << "12 within 10 + 4";
    EXPECT_EQ(statusOf("esoteric_id"), 6402);
}

TEST_F(MainCharacterEndpointApi, TheNewFlagsAreClearedOnEveryRow) {
    rapidjson::Document done = call("/item_data/esoteric/new_flg_conf.php", "");
    ASSERT_TRUE(done["esoteric"].IsObject());
    for (const auto& row : done["esoteric"].GetObject()) EXPECT_EQ(row.value["new_flg"].GetInt(), 0);
    EXPECT_EQ(stored("user_esoteric", "esoteric_id", 6402, "new_flg"), 0);
}

}  // namespace
