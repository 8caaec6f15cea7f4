#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include <rapidjson/document.h>

#include "SignedClient.h"
#include "support/LocalServer.h"

namespace {

// The summons' draws on the account: the account "gacha" holds 500 stones and 140 friend points;
// a registered account starts with its two characters and no stones.
class GachaDrawApi : public ::testing::Test {
protected:
    void SetUp() override {
        server = std::make_unique<support::LocalServer>();
        ASSERT_TRUE(server->start()) << server->error();
        client = std::make_unique<SignedClient>(server->port());
    }
    SignedClient::Reply draw(const std::string& extra, const std::string& uuid) {
        return client->postJson("/gacha/conf.php", SignedClient::commonParametersOf(uuid, extra));
    }
    rapidjson::Document table(const std::string& name, const std::string& uuid) {
        auto reply = client->postJson("/user/get_user_data.php",
                                      SignedClient::commonParametersOf(uuid, "\"name\":\"" + name + "\""));
        EXPECT_EQ(reply.code, 1);
        return SignedClient::json(reply.result);
    }
    static int rows(const rapidjson::Value& table) {
        int n = 0;
        for (const auto& member : table.GetObject()) n += member.value.IsObject() ? 1 : 0;
        return n;
    }

    std::unique_ptr<support::LocalServer> server;
    std::unique_ptr<SignedClient> client;
};

// The tutorial's free summon adds the drawn character to the account, at its first level, and
// the summon's row names it as the last draw.
TEST_F(GachaDrawApi, TheFirstSummonAddsTheDrawnCharacterToTheAccount) {
    auto registered = client->postJson("/user/regist_conf.php", SignedClient::commonParametersOf("", ""));
    const std::string uuid = SignedClient::json(registered.result)["uuid"].GetString();
    auto reply = draw(R"("id":6507,"cnt":1,"value":0)", uuid);
    ASSERT_EQ(reply.code, 1) << reply.body;
    rapidjson::Document result = SignedClient::json(reply.result);
    EXPECT_EQ(result["gacha_id"].GetInt(), 6507);
    EXPECT_EQ(result["point"].GetInt(), 0) << "free";

    const rapidjson::Document characters = table("user_character", uuid);
    ASSERT_EQ(rows(characters), 3);
    const rapidjson::Value& drawn = characters["3"];
    EXPECT_EQ(drawn["u_id"].GetInt(), 3);
    EXPECT_EQ(drawn["lv"].GetInt(), 1);
    EXPECT_GT(drawn["total_hp"].GetInt(), 0) << "the master's first-level values";
    const std::set<int> lineUp = {1, 2, 3, 11, 12, 13, 14, 15, 16};
    EXPECT_TRUE(lineUp.count(drawn["character_id"].GetInt()));

    const rapidjson::Document gachas = table("user_gacha", uuid);
    const rapidjson::Value* row = nullptr;
    for (const auto& member : gachas.GetObject()) {
        if (member.value.IsObject() && member.value["gacha_id"].GetInt() == 6507) row = &member.value;
    }
    ASSERT_NE(row, nullptr);
    EXPECT_EQ((*row)["total_cnt"].GetInt(), 1);
    rapidjson::Document last;
    last.Parse((*row)["last_character_list"].GetString());
    ASSERT_TRUE(last.IsArray());
    ASSERT_EQ(last.Size(), 1u);
    EXPECT_EQ(last[0]["character_id"].GetInt(), drawn["character_id"].GetInt());
    EXPECT_EQ(last[0]["total_hp"].GetInt(), drawn["total_hp"].GetInt()) << "the result screen reads the row here";
}

// Each summon is paid in its own currency; what the account cannot pay, a closed or unknown
// summon and a count the summon does not offer are refused and change nothing.
TEST_F(GachaDrawApi, ADrawIsPaidInItsCurrencyAndWhatCannotBePaidChangesNothing) {
    const std::string uuid = "fixture-gacha";
    const int before = rows(table("user_character", uuid));
    struct Case {
        const char* params;
        int code;
    };
    const Case refused[] = {
        {R"("id":6503,"cnt":10,"value":0)", 91},  // 3,000 stones, 500 held
        {R"("id":6505,"cnt":1,"value":0)", 91},   // closed in 2016
        {R"("id":9999,"cnt":1,"value":0)", 91},   // no such summon
        {R"("id":6501,"cnt":11,"value":0)", 91},  // more than it offers
        {R"("id":6502,"cnt":8,"value":0)", 91},   // 160 friend points, 140 held
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.params);
        EXPECT_EQ(draw(c.params, uuid).code, c.code);
    }
    EXPECT_EQ(rows(table("user_character", uuid)), before);
    EXPECT_EQ(table("user_data", uuid)["1"]["real_money_point"].GetInt(), 500);

    // Seven friend draws of 20 points, as the screen counts them from the 140 held.
    auto friends = draw(R"("id":6502,"cnt":7,"value":0)", uuid);
    ASSERT_EQ(friends.code, 1) << friends.body;
    EXPECT_EQ(SignedClient::json(friends.result)["friend_point"].GetInt(), 0);
    // One stone draw of 50.
    auto stones = draw(R"("id":6501,"cnt":1,"value":0)", uuid);
    ASSERT_EQ(stones.code, 1) << stones.body;
    EXPECT_EQ(SignedClient::json(stones.result)["point"].GetInt(), 450);
    EXPECT_EQ(table("user_data", uuid)["1"]["real_money_point"].GetInt(), 450);
    EXPECT_EQ(rows(table("user_character", uuid)), before + 8);
}

}  // namespace
