#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include <rapidjson/document.h>

#include "SignedClient.h"
#include "support/LocalServer.h"

namespace {

constexpr const char* kTutorialUuid = "fixture-tutorial";

// The tutorial endpoints as the account "tutorial" (main step 3, every first-set bit but 1,
// second-set bit 2) and the account "returning" (step 7, first-set bits 1 and 4) see them.
class TutorialEndpointApi : public ::testing::Test {
protected:
    void SetUp() override {
        server = std::make_unique<support::LocalServer>();
        ASSERT_TRUE(server->start()) << server->error();
        client = std::make_unique<SignedClient>(server->port());
    }

    SignedClient::Reply post(const std::string& path, const std::string& extra, const std::string& uuid = kTutorialUuid) {
        return client->postJson(path, SignedClient::commonParametersOf(uuid, extra));
    }
    rapidjson::Document call(const std::string& path, const std::string& extra, const std::string& uuid = kTutorialUuid) {
        auto reply = post(path, extra, uuid);
        EXPECT_EQ(reply.code, 1) << path << ": " << reply.body;
        return SignedClient::json(reply.result);
    }
    // The account's stored record.
    rapidjson::Document record(const std::string& uuid = kTutorialUuid) {
        auto reply = post("/user/get_user_data.php", R"("name":"user_tutorial")", uuid);
        EXPECT_EQ(reply.code, 1);
        rapidjson::Document table = SignedClient::json(reply.result);
        rapidjson::Document row;
        row.CopyFrom(table["1"], row.GetAllocator());
        return row;
    }

    // The stones the tutorials' rewards put in the account's present box, as stored.
    long long rewardStones(const std::string& uuid = kTutorialUuid) {
        rapidjson::Document box = SignedClient::json(post("/user/get_user_data.php", R"("name":"user_present")", uuid).result);
        long long stones = 0;
        for (const auto& member : box.GetObject()) {
            const rapidjson::Value& row = member.value;
            if (!row.IsObject() || !row.HasMember("comment") || std::string(row["comment"].GetString()) != "チュートリアルのごほうび") continue;
            EXPECT_EQ(row["kind"].GetInt(), 1) << "stones";
            stones += row["value1"].GetInt64();
        }
        return stones;
    }

    std::unique_ptr<support::LocalServer> server;
    std::unique_ptr<SignedClient> client;
};

TEST_F(TutorialEndpointApi, ClearingAFirstSetTutorialSetsItsBitAndSaysWhenAllAre) {
    const long long stonesBefore = rewardStones();
    rapidjson::Document again = call("/tutorial/clear_sub1.php", R"("f":4096)");
    EXPECT_EQ(again["sub1_flags"].GetInt(), (1 << 24) - 2) << "a bit already set stays set";
    EXPECT_FALSE(again["is_all_cleared"].GetBool());
    EXPECT_EQ(rewardStones(), stonesBefore);

    rapidjson::Document last = call("/tutorial/clear_sub1.php", R"("f":1)");
    EXPECT_EQ(last["sub1_flags"].GetInt(), (1 << 24) - 1);
    EXPECT_TRUE(last["is_all_cleared"].GetBool());
    EXPECT_EQ(record()["sub1_flags"].GetInt(), (1 << 24) - 1);
    EXPECT_EQ(rewardStones(), stonesBefore + 1) << "the set's reward, put in the box by the clear that completes it";
    call("/tutorial/clear_sub1.php", R"("f":1)");
    EXPECT_EQ(rewardStones(), stonesBefore + 1) << "a set already complete gives nothing more";

    // Another account's word is its own.
    rapidjson::Document other = call("/tutorial/clear_sub1.php", R"("f":"8")", "fixture-returning");
    EXPECT_EQ(other["sub1_flags"].GetInt(), 1 | 4 | 8);
    EXPECT_FALSE(other["is_all_cleared"].GetBool());
}

TEST_F(TutorialEndpointApi, ClearingASecondSetTutorialSetsItsBit) {
    rapidjson::Document reply = call("/tutorial/clear_sub2.php", R"("f":8)");
    EXPECT_EQ(reply["sub2_flags"].GetInt(), 2 | 8);
    EXPECT_FALSE(reply.HasMember("is_all_cleared"));
    EXPECT_EQ(record()["sub2_flags"].GetInt(), 10);
    EXPECT_EQ(record()["sub1_flags"].GetInt(), (1 << 24) - 2);
}

TEST_F(TutorialEndpointApi, AFlagThatIsNotOneBitIsRefusedAndChangesNothing) {
    for (const char* extra : {R"("f":3)", R"("f":0)", R"("f":-4)", R"("f":"x")", R"("g":1)"}) {
        SCOPED_TRACE(extra);
        EXPECT_EQ(post("/tutorial/clear_sub1.php", extra).code, 91);
        EXPECT_EQ(post("/tutorial/clear_sub2.php", extra).code, 91);
    }
    EXPECT_EQ(record()["sub1_flags"].GetInt(), (1 << 24) - 2);
    EXPECT_EQ(record()["sub2_flags"].GetInt(), 2);
}

// Skipping the lessons from step 3 (the first lesson won, 5,000 gold): the second is paid as a won
// battle (300 gold and the 300 its enemies drop, its experience), cleared, and the quest it opens
// is open; the result answers the account's own tables. Skipped again, or by an account past the
// lessons, nothing more is paid and no result comes.
TEST_F(TutorialEndpointApi, SkippingTheBattlesPaysTheLessonsNotWonYetAndRaisesTheStepToFive) {
    // Skipped from inside the second lesson's battle: that battle is paid by the skip, not again.
    call("/quest/entry.php", R"("quest_id":1002)");
    rapidjson::Document reply = call("/tutorial/skip_battle.php", "");
    EXPECT_EQ(reply["main_step"].GetInt(), 5);
    ASSERT_TRUE(reply["result"].IsObject());
    const rapidjson::Value& result = reply["result"];
    EXPECT_EQ(result["game_money"].GetInt64(), 5600);
    EXPECT_EQ(result["status"]["own_id"].GetInt(), 999) << "the account's status, not another player's";
    EXPECT_GT(result["status"]["exp"].GetInt64(), 0);
    std::map<int, int> states;
    for (const auto& member : result["quest"].GetObject()) {
        if (member.value.IsObject()) states[member.value["quest_id"].GetInt()] = member.value["state"].GetInt();
    }
    EXPECT_EQ(states, (std::map<int, int>{{1001, 3}, {1002, 3}, {1003, 1}}));
    EXPECT_EQ(record()["main_step"].GetInt(), 5);
    EXPECT_EQ(post("/quest/result.php", R"("clear_turn":3)").code, 93) << "the left battle was paid by the skip";

    rapidjson::Document again = call("/tutorial/skip_battle.php", "");
    EXPECT_EQ(again["main_step"].GetInt(), 5);
    EXPECT_FALSE(again.HasMember("result"));
    rapidjson::Document data = SignedClient::json(post("/user/get_user_data.php", R"("name":"user_data")").result);
    EXPECT_EQ(data["1"]["game_money"].GetInt64(), 5600) << "paid once";

    rapidjson::Document past = call("/tutorial/skip_battle.php", "", "fixture-returning");
    EXPECT_EQ(past["main_step"].GetInt(), 7);
    EXPECT_FALSE(past.HasMember("result"));
    EXPECT_EQ(record("fixture-returning")["main_step"].GetInt(), 7);
}

// A new device's road: the prologue and the name entry raise the step to 1 and 2; a name is stored
// in the account and answered; an empty or over-long one gets an "error" with a "message" and
// changes nothing.
TEST_F(TutorialEndpointApi, TheStartRoadsStepsAndTheNameChangeANewAccount) {
    rapidjson::Document registered = call("/user/regist_conf.php", "", "");
    const std::string uuid = registered["uuid"].GetString();
    EXPECT_EQ(record(uuid)["main_step"].GetInt(), 0);
    EXPECT_EQ(call("/tutorial/clear_prologue.php", "", uuid)["main_step"].GetInt(), 1);
    EXPECT_EQ(record(uuid)["main_step"].GetInt(), 1);

    auto userName = [&] {
        rapidjson::Document table = SignedClient::json(post("/user/get_user_data.php", R"("name":"user_data")", uuid).result);
        return std::string(table["1"]["name"].GetString());
    };
    const std::string before = userName();
    for (const char* extra : {R"("name":"")", R"("name":"abcdefghijabcdefghijabcdefghijabc")", R"("x":1)"}) {
        SCOPED_TRACE(extra);
        rapidjson::Document refused = call("/user/set_name.php", extra, uuid);
        ASSERT_TRUE(refused.HasMember("error"));
        EXPECT_TRUE(refused["error"]["message"].IsString());
        EXPECT_FALSE(refused.HasMember("name"));
    }
    EXPECT_EQ(userName(), before);
    rapidjson::Document named = call("/user/set_name.php", R"("name":"ミヴィ")", uuid);
    EXPECT_EQ(std::string(named["name"].GetString()), "ミヴィ");
    EXPECT_EQ(userName(), "ミヴィ");

    EXPECT_EQ(call("/tutorial/clear_input_name.php", "", uuid)["main_step"].GetInt(), 2);
    EXPECT_EQ(record(uuid)["main_step"].GetInt(), 2);
    // An account further on keeps its step.
    EXPECT_EQ(call("/tutorial/clear_prologue.php", "")["main_step"].GetInt(), 3);
    EXPECT_EQ(record()["main_step"].GetInt(), 3);
}

// The main road after the name: each clear request raises the stored step to its own, in the
// order a new player meets them, and none lowers a step further on.
TEST_F(TutorialEndpointApi, TheMainRoadsClearRequestsRaiseTheStoredStep) {
    rapidjson::Document registered = call("/user/regist_conf.php", "", "");
    const std::string uuid = registered["uuid"].GetString();
    const std::pair<const char*, int> road[] = {
        {"/tutorial/clear_prologue.php", 1},     {"/tutorial/clear_input_name.php", 2},
        {"/tutorial/clear_main_story.php", 3},   {"/tutorial/clear_battle1.php", 4},
        {"/tutorial/clear_battle2.php", 5},      {"/tutorial/clear_gacha.php", 6},
        {"/tutorial/clear_main.php", 7},
    };
    const long long stonesBefore = rewardStones(uuid);
    for (const auto& [path, step] : road) {
        SCOPED_TRACE(path);
        EXPECT_EQ(call(path, "", uuid)["main_step"].GetInt(), step);
        EXPECT_EQ(record(uuid)["main_step"].GetInt(), step);
        EXPECT_EQ(rewardStones(uuid), stonesBefore + (step == 7 ? 5 : 0)) << "only the road's end is rewarded";
    }
    EXPECT_EQ(call("/tutorial/clear_battle1.php", "", uuid)["main_step"].GetInt(), 7);
    EXPECT_EQ(record(uuid)["main_step"].GetInt(), 7);
    EXPECT_EQ(call("/tutorial/clear_main.php", "", uuid)["main_step"].GetInt(), 7);
    EXPECT_EQ(rewardStones(uuid), stonesBefore + 5) << "the end's reward is given once";
    call("/tutorial/clear_main.php", "", "fixture-returning");
    EXPECT_EQ(rewardStones("fixture-returning"), 0) << "an account past the end gets nothing";
}

}  // namespace
