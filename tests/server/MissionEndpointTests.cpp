#include <gtest/gtest.h>

#include <string>

#include <rapidjson/document.h>

#include "ServerApiTest.h"

namespace {

constexpr const char* kResult = "fixture-result";      // a battle of quest 1002 waiting for its result, no missions kept
constexpr const char* kMissions = "fixture-missions";  // 6700 at 3 of 5 (daily), 6701 and 6702 reached, 6704 received
constexpr const char* kNewbie = "fixture-newbie";      // beginner missions 1 to 3 received, 4 achieved and not shown
constexpr const char* kGet = "/mission/get.php";
constexpr const char* kNormal = "/mission/complete_normal.php";
constexpr const char* kDaily = "/mission/complete_daily.php";

class MissionApi : public ServerApiTest {
protected:
    // The list's row of a mission as "/mission/get.php" answers it; an empty object when absent.
    rapidjson::Document row(const std::string& uuid, int missionId) {
        rapidjson::Document list = call(kGet, "", uuid);
        rapidjson::Document found(rapidjson::kObjectType);
        if (!list.HasMember("normal")) return found;
        for (const auto& mission : list["normal"].GetArray()) {
            if (mission["mission_id"].GetInt() == missionId) found.CopyFrom(mission, found.GetAllocator());
        }
        return found;
    }
    static std::string progress(const rapidjson::Value& mission) {
        if (!mission.HasMember("now_count")) return "<none>";
        return std::to_string(mission["now_count"].GetInt64()) + "/" + std::to_string(mission["clear_count"].GetInt64()) +
               (mission["is_received"].GetBool() ? " received" : "");
    }
    std::string progress(const std::string& uuid, int missionId) { return progress(row(uuid, missionId)); }
    std::string claim(const char* path, int missionId, const std::string& uuid) {
        return body(path, "\"mission_id\":" + std::to_string(missionId), uuid);
    }
    std::string body(const char* path, const std::string& extra, const std::string& uuid) {
        return client->formBody(SignedClient::commonParametersOf(uuid, extra));
    }
};

// A won battle counts once for every mission of quest clears, its gold for the gold mission; the
// game's repeat of the result, a lost battle and a result with no battle waiting count nothing.
TEST_F(MissionApi, AClearCountsOnceAndOnlyAWonBattleCounts) {
    rapidjson::Document list = call(kGet, "", kResult);
    ASSERT_TRUE(list.HasMember("normal")) << "an account kept before the missions reads the list, not the board";
    EXPECT_FALSE(list.HasMember("newbie1"));
    EXPECT_EQ(list["normal"].Size(), 10u) << "every mission of the catalogue";
    for (const auto& mission : list["normal"].GetArray()) {
        for (const char* key : {"mission_id", "category", "name", "rewards", "now_count", "clear_count", "is_daily", "is_received"}) {
            EXPECT_TRUE(mission.HasMember(key)) << mission["mission_id"].GetInt() << " " << key;
        }
        EXPECT_EQ(mission["now_count"].GetInt(), 0);
    }
    EXPECT_FALSE(call("/home/get_view_config.php", "", kResult)["is_cleared_mission"].GetBool());

    const long long goldBefore = store->value(kResult, "user_data", "game_money");
    const std::string won = body("/quest/result.php", R"("clear_turn":7,"speed_reward_turn":7)", kResult);
    auto first = client->post("/quest/result.php", won);
    ASSERT_EQ(first.code, 1) << first.body;
    EXPECT_EQ(client->post("/quest/result.php", won).code, 1) << "the repeat answers its first reply";
    EXPECT_EQ(post("/quest/result.php", R"("clear_turn":7)", kResult).code, 93) << "no battle waits for a result";
    const long long earned = store->value(kResult, "user_data", "game_money") - goldBefore;
    ASSERT_GT(earned, 0);

    EXPECT_EQ(progress(kResult, 6705), "1/1");
    EXPECT_EQ(progress(kResult, 6700), "1/5") << "the daily one counts too";
    EXPECT_EQ(progress(kResult, 6703), std::to_string(earned) + "/10000") << "the gold the battle paid";
    EXPECT_EQ(progress(kResult, 6701), "0/5") << "a clear is no synthesis";
    EXPECT_TRUE(call("/home/get_view_config.php", "", kResult)["is_cleared_mission"].GetBool());

    call("/quest/entry.php", R"("quest_id":1001,"friend_own_id":0,"friend_unit_no":0)", kResult);
    call("/quest/game_over.php", "", kResult);
    EXPECT_EQ(progress(kResult, 6705), "1/1") << "a lost battle is no clear";
}

// A reached step is claimed once: its rewards paid, the next step answered with the count carried
// on; claiming it again, on the other path, or before it is reached is refused and changes nothing,
// and the claim's repeat answers its first reply without paying twice.
TEST_F(MissionApi, AReachedStepIsClaimedOncePaidAndAnswersItsNextStep) {
    const long long stones = store->value(kMissions, "user_data", "real_money_point");
    EXPECT_EQ(post(kDaily, "\"mission_id\":6701", kMissions).code, 91) << "6701 is no daily mission";
    const std::string claimed = claim(kNormal, 6701, kMissions);
    auto first = client->post(kNormal, claimed);
    ASSERT_EQ(first.code, 1) << first.body;
    rapidjson::Document reply = SignedClient::json(first.result);
    EXPECT_STREQ(reply["rewards"].GetString(), "1:5");
    ASSERT_TRUE(reply.HasMember("next"));
    EXPECT_EQ(reply["next"]["mission_id"].GetInt(), 6701);
    EXPECT_STREQ(reply["next"]["name"].GetString(), "キャラクターを10回合成しよう");
    EXPECT_EQ(reply["next"]["now_count"].GetInt(), 5);
    EXPECT_EQ(reply["next"]["clear_count"].GetInt(), 10);
    EXPECT_EQ(store->value(kMissions, "user_data", "real_money_point"), stones + 5);
    ASSERT_TRUE(reply.HasMember("point")) << first.result;
    EXPECT_EQ(reply["point"].GetInt64(), stones + 5) << "the balance as stored, for the game's header";

    auto again = client->post(kNormal, claimed);
    EXPECT_EQ(again.result, first.result) << "the repeat's reply is the first";
    EXPECT_EQ(store->value(kMissions, "user_data", "real_money_point"), stones + 5) << "and pays nothing";
    const std::string before = store->snapshot(kMissions);
    EXPECT_EQ(post(kNormal, "\"mission_id\":6701", kMissions).code, 91) << "5 of 10";
    EXPECT_EQ(post(kNormal, "\"mission_id\":6704", kMissions).code, 91) << "received";
    EXPECT_EQ(post(kNormal, "\"mission_id\":1234", kMissions).code, 91) << "no such mission";
    EXPECT_EQ(post(kNormal, "\"mission_id\":6700", kMissions).code, 91) << "a daily one on the normal path";
    EXPECT_EQ(store->snapshot(kMissions), before);
    EXPECT_EQ(progress(kMissions, 6701), "5/10");

    EXPECT_EQ(progress(kMissions, 6704), "1/1 received");
    rapidjson::Document daily = call(kDaily, "\"mission_id\":6702", kMissions);
    EXPECT_EQ(daily["mission_id"].GetInt(), 6702);
    ASSERT_TRUE(daily.HasMember("item")) << "8:1:2 paid in items, the table sent back";
    EXPECT_FALSE(daily.HasMember("point")) << "no balance moved";
    EXPECT_TRUE(daily["is_daily"].GetBool());
    EXPECT_FALSE(daily.HasMember("next"));
    EXPECT_EQ(progress(kMissions, 6702), "1/1 received");
}

// Each game day the daily missions start again (counts and claims); the others keep theirs. The
// day's login bonus counts for the daily login.
TEST_F(MissionApi, DailyMissionsStartAgainEachDay) {
    ASSERT_TRUE(store->setToday("2027-01-10"));
    EXPECT_EQ(progress(kMissions, 6700), "3/5") << "a fixture's record counts for the day it is first read";
    EXPECT_FALSE(call("/login_bonus/perform.php", "", kMissions).HasMember("month")) << "the fixture's day was done";
    call(kDaily, "\"mission_id\":6702", kMissions);
    EXPECT_EQ(post(kDaily, "\"mission_id\":6702", kMissions).code, 91) << "once a day";

    ASSERT_TRUE(store->setToday("2027-01-11"));
    EXPECT_EQ(progress(kMissions, 6700), "0/5");
    EXPECT_EQ(progress(kMissions, 6702), "0/1");
    EXPECT_EQ(progress(kMissions, 6703), "1200/10000") << "not daily";
    EXPECT_EQ(progress(kMissions, 6704), "1/1 received");
    EXPECT_EQ(post(kDaily, "\"mission_id\":6702", kMissions).code, 91) << "not reached today";
    EXPECT_TRUE(call("/login_bonus/perform.php", "", kMissions).HasMember("month"));
    EXPECT_EQ(progress(kMissions, 6702), "1/1");
    EXPECT_STREQ(call(kDaily, "\"mission_id\":6702", kMissions)["rewards"].GetString(), "8:1:2");
    ASSERT_TRUE(store->setToday(""));
}

// The beginner board: a mission achieved is shown once with its rewards, paid as it is shown, and
// received from then on; a registered player starts with all nine open.
TEST_F(MissionApi, ABeginnerMissionIsShownOncePaidAndThenReceived) {
    const long long gold = store->value(kNewbie, "user_data", "game_money");
    const long long stones = store->value(kNewbie, "user_data", "real_money_point");
    rapidjson::Document board = call(kGet, "", kNewbie);
    EXPECT_FALSE(board.HasMember("normal")) << "the list waits for the board";
    ASSERT_TRUE(board.HasMember("newbie1"));
    ASSERT_EQ(board["newbie1"].Size(), 4u);
    EXPECT_FALSE(board["newbie1"][3]["received"].GetBool());
    EXPECT_STREQ(board["newbie1"][3]["rewards"].GetString(), "0:1000,1:5");
    EXPECT_EQ(store->value(kNewbie, "user_data", "game_money"), gold + 1000);
    EXPECT_EQ(store->value(kNewbie, "user_data", "real_money_point"), stones + 5);
    ASSERT_TRUE(board.HasMember("game_money"));
    EXPECT_EQ(board["game_money"].GetInt64(), gold + 1000) << "what the board paid, as stored";
    board = call(kGet, "", kNewbie);
    EXPECT_FALSE(board.HasMember("game_money")) << "nothing paid the second time";
    EXPECT_TRUE(board["newbie1"][3]["received"].GetBool());
    EXPECT_FALSE(board["newbie1"][3].HasMember("rewards"));
    EXPECT_EQ(store->value(kNewbie, "user_data", "game_money"), gold + 1000) << "paid once";

    auto registered = client->postJson("/user/regist_conf.php", SignedClient::commonParameters());
    ASSERT_EQ(registered.code, 1) << registered.body;
    const std::string uuid = SignedClient::json(registered.result)["uuid"].GetString();
    board = call(kGet, "", uuid);
    ASSERT_TRUE(board.HasMember("newbie1"));
    EXPECT_EQ(board["newbie1"].Size(), 0u) << "nothing achieved yet: every panel stays";
    call("/user/set_name.php", R"("name":"ミヴィ")", uuid);
    board = call(kGet, "", uuid);
    ASSERT_EQ(board["newbie1"].Size(), 1u);
    EXPECT_EQ(board["newbie1"][0]["mission_id"].GetInt(), 4) << "the profile's name";
    EXPECT_FALSE(board["newbie1"][0]["received"].GetBool());
}

}  // namespace
