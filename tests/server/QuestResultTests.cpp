#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <rapidjson/document.h>

#include "SignedClient.h"
#include "support/LocalServer.h"

namespace {

constexpr const char* kResultUuid = "fixture-result";

// The quest result as the account "result" sees it: its entry record is quest 1002 (120
// experience, 300 gold, item 1 and material 12 dropped, item 2 as a speed reward the quest's
// limit of 0 turns never gives), at level 12 with 1,600 experience.
class QuestResultApi : public ::testing::Test {
protected:
    void SetUp() override {
        server = std::make_unique<support::LocalServer>();
        ASSERT_TRUE(server->start()) << server->error();
        client = std::make_unique<SignedClient>(server->port());
    }
    SignedClient::Reply post(const std::string& path, const std::string& extra, const std::string& uuid = kResultUuid) {
        return client->postJson(path, SignedClient::commonParametersOf(uuid, extra));
    }
    rapidjson::Document call(const std::string& path, const std::string& extra, const std::string& uuid = kResultUuid) {
        auto reply = post(path, extra, uuid);
        EXPECT_EQ(reply.code, 1) << path << ": " << reply.body;
        return SignedClient::json(reply.result);
    }
    // The account's stored table.
    rapidjson::Document table(const std::string& name, const std::string& uuid = kResultUuid) {
        return call("/user/get_user_data.php", "\"name\":\"" + name + "\"", uuid);
    }
    static const rapidjson::Value* rowWith(const rapidjson::Value& table, const char* key, int value) {
        for (const auto& member : table.GetObject()) {
            if (member.value.IsObject() && member.value.HasMember(key) && member.value[key].GetInt() == value) {
                return &member.value;
            }
        }
        return nullptr;
    }

    std::unique_ptr<support::LocalServer> server;
    std::unique_ptr<SignedClient> client;
};

TEST_F(QuestResultApi, AWonBattleClearsTheQuestOpensTheNextAndAddsItsGainsToTheStock) {
    const int moneyBefore = table("user_data")["1"]["game_money"].GetInt();
    // Rank limits 5:10:15: a clear in 7 turns is rank 3, rate 1.1.
    rapidjson::Document reply = call("/quest/result.php", R"("clear_turn":7,"speed_reward_turn":7)");
    EXPECT_EQ(reply["rank"].GetInt(), 3);
    EXPECT_EQ(reply["entry"]["quest_id"].GetInt(), 1002);

    rapidjson::Document quests = table("user_quest");
    const rapidjson::Value* played = rowWith(quests, "quest_id", 1002);
    ASSERT_NE(played, nullptr);
    EXPECT_EQ((*played)["state"].GetInt(), 3);
    EXPECT_EQ((*played)["clear_cnt"].GetInt(), 1);
    const rapidjson::Value* opened = rowWith(quests, "quest_id", 1003);
    ASSERT_NE(opened, nullptr) << "the quest's next quest opens";
    EXPECT_EQ((*opened)["state"].GetInt(), 1);
    EXPECT_TRUE(rowWith(reply["quest"], "quest_id", 1003)) << "the reply carries the account's quests";

    rapidjson::Document status = table("user_status");
    EXPECT_EQ(status["1"]["exp"].GetInt(), 1600 + 132);
    EXPECT_EQ(status["1"]["lv"].GetInt(), 13) << "1,732 reaches level 13 (1,690)";
    EXPECT_EQ(reply["status"]["lv"].GetInt(), 13);
    // The level reached gives one more action point and friend at most and three status points
    // (the account had 30, 20 and 5).
    EXPECT_EQ(status["1"]["actpt_max"].GetInt(), 31);
    EXPECT_EQ(status["1"]["friend_max"].GetInt(), 21);
    EXPECT_EQ(status["1"]["status_pt"].GetInt(), 8);
    EXPECT_EQ(reply["status"]["actpt_max"].GetInt(), 31);
    // 300 at 1.1 is 330; the quest's speed reward is not won (its limit is 0 turns).
    EXPECT_EQ(table("user_data")["1"]["game_money"].GetInt(), moneyBefore + 330);
    EXPECT_EQ(reply["game_money"].GetInt(), moneyBefore + 330);
    // The rows point into their tables: keep the tables alive while they are read.
    const rapidjson::Document items = table("user_item");
    const rapidjson::Value* item = rowWith(items, "item_id", 1);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ((*item)["num"].GetInt(), 11) << "10 held and the one dropped";
    const rapidjson::Document materials = table("user_material");
    const rapidjson::Value* material = rowWith(materials, "material_id", 12);
    ASSERT_NE(material, nullptr);
    EXPECT_EQ((*material)["num"].GetInt(), 7) << "5 held and the 2 dropped";
}

TEST_F(QuestResultApi, TheEntryIsKeptForTheResultAndAFailedResultChangesNothing) {
    const std::string uuid = "fixture-returning";
    call("/quest/entry.php", R"("quest_id":1001,"friend_own_id":0,"friend_unit_no":0)", uuid);
    EXPECT_EQ(table("user_quest_entry", uuid)["1"]["quest_id"].GetInt(), 1001);

    ASSERT_TRUE(server->script("/quest/result.php", R"([{"code": 6, "message": "メンテナンス中"}])"));
    EXPECT_EQ(post("/quest/result.php", R"("clear_turn":3)", uuid).code, 6);
    const int clears = rowWith(table("user_quest", uuid), "quest_id", 1001)->operator[]("clear_cnt").GetInt();
    EXPECT_EQ(clears, 2) << "a refused result clears nothing";

    call("/quest/result.php", R"("clear_turn":3)", uuid);
    EXPECT_EQ(rowWith(table("user_quest", uuid), "quest_id", 1001)->operator[]("clear_cnt").GetInt(), 3);
}

TEST_F(QuestResultApi, TheRankFollowsTheClearTurnAgainstTheQuestsLimits) {
    // Quest 1002's limits are 5:10:15. Each result pays the battle the account holds, once: the
    // account is put back before the next.
    const std::pair<int, int> cases[] = {{1, 4}, {5, 4}, {6, 3}, {10, 3}, {11, 2}, {15, 2}, {16, 1}, {400, 1}};
    for (const auto& [turn, rank] : cases) {
        ASSERT_TRUE(server->reset());
        rapidjson::Document reply = call("/quest/result.php", "\"clear_turn\":" + std::to_string(turn));
        EXPECT_EQ(reply["rank"].GetInt(), rank) << "turn " << turn;
    }
}

// The entry pays the quest's action points out of the account's own status and answers that
// status (not a fixed one); an account short of points is refused and keeps its points and entry.
TEST_F(QuestResultApi, TheEntryPaysTheQuestsPointsFromTheAccountAndRefusesWhenShort) {
    rapidjson::Document registered = call("/user/regist_conf.php", "", "");
    const std::string uuid = registered["uuid"].GetString();
    const rapidjson::Document before = table("user_status", uuid);
    ASSERT_EQ(before["1"]["actpt"].GetInt(), 10);
    ASSERT_EQ(before["1"]["actpt_max"].GetInt(), 10);
    // Quest 1001 costs 9, halved to 4 while its area runs the cost-half campaign.
    const char* entry = R"("quest_id":1001,"friend_own_id":0,"friend_unit_no":0)";
    for (int left : {6, 2}) {
        rapidjson::Document reply = call("/quest/entry.php", entry, uuid);
        EXPECT_EQ(reply["status"]["actpt"].GetInt(), left);
        EXPECT_EQ(reply["status"]["lv"].GetInt(), 1) << "the account's level, not a fixed reply's";
        EXPECT_EQ(table("user_status", uuid)["1"]["actpt"].GetInt(), left);
    }
    call("/quest/result.php", R"("clear_turn":3)", uuid);
    EXPECT_EQ(post("/quest/entry.php", entry, uuid).code, 91) << "2 points left, 4 needed";
    EXPECT_EQ(table("user_status", uuid)["1"]["actpt"].GetInt(), 2);
    EXPECT_EQ(table("user_quest", uuid)["1"]["clear_cnt"].GetInt(), 1) << "the entry of the won battle stands";
}

// What a result pays, as the store holds it: the gold, the items, the quests and the entry.
struct Paid {
    std::string gold, items, materials, quests, status, entry;
    bool operator==(const Paid&) const = default;
};

TEST_F(QuestResultApi, ABattleIsPaidOnceWhateverComesAfterItsResult) {
    auto paid = [this] {
        auto text = [this](const char* name) { return post("/user/get_user_data.php", std::string("\"name\":\"") + name + "\"").result; };
        return Paid{text("user_data"), text("user_item"), text("user_material"), text("user_quest"), text("user_status"),
                    text("user_quest_entry")};
    };
    const int moneyBefore = table("user_data")["1"]["game_money"].GetInt();
    // The reply cut after the server answered: the game sends the very same form again.
    const std::string form = client->formBody(SignedClient::commonParametersOf(kResultUuid, R"("clear_turn":7)"));
    const SignedClient::Reply first = client->post("/quest/result.php", form);
    ASSERT_EQ(first.code, 1) << first.body;
    EXPECT_EQ(table("user_quest_entry").MemberCount(), 1u) << "the entry is consumed by its result (only update_time left)";
    const Paid once = paid();
    const SignedClient::Reply again = client->post("/quest/result.php", form);
    ASSERT_EQ(again.code, 1) << again.body;
    EXPECT_EQ(again.result, first.result) << "the resend gets the first reply";
    EXPECT_EQ(paid(), once) << "and pays nothing";

    // Another body for the same battle (a tampered or replayed result) is refused and pays nothing.
    for (const char* body : {R"("clear_turn":1)", R"("clear_turn":7)", R"("clear_turn":7,"speed_reward_turn":0)"}) {
        EXPECT_EQ(post("/quest/result.php", body).code, 93) << body;
        EXPECT_EQ(post("/quest/character_quest_result.php", body).code, 93) << body;
    }
    EXPECT_EQ(paid(), once);
    EXPECT_EQ(table("user_data")["1"]["game_money"].GetInt(), moneyBefore + 330);
}

TEST_F(QuestResultApi, AResultWhoseConnectionIsCutIsPaidOnceWhenTheGameSendsItAgain) {
    struct Case {
        const char* cut;
        bool paidBeforeTheResend;
    };
    for (const Case& c : {Case{"before", false}, Case{"after", true}, Case{"halfway", true}}) {
        SCOPED_TRACE(c.cut);
        ASSERT_TRUE(server->reset());
        const int moneyBefore = table("user_data")["1"]["game_money"].GetInt();
        ASSERT_TRUE(server->script("/quest/result.php", std::string(R"([{"cut": ")") + c.cut + R"("}])"));
        const std::string form = client->formBody(SignedClient::commonParametersOf(kResultUuid, R"("clear_turn":7)"));
        const SignedClient::Reply cut = client->post("/quest/result.php", form);
        EXPECT_FALSE(cut.parsed) << "no whole reply arrives: " << cut.body;
        EXPECT_EQ(table("user_data")["1"]["game_money"].GetInt(), moneyBefore + (c.paidBeforeTheResend ? 330 : 0));

        const SignedClient::Reply again = client->post("/quest/result.php", form);
        ASSERT_EQ(again.code, 1) << again.body;
        EXPECT_EQ(SignedClient::json(again.result)["game_money"].GetInt(), moneyBefore + 330);
        EXPECT_EQ(table("user_data")["1"]["game_money"].GetInt(), moneyBefore + 330) << "paid once";
    }
}

TEST_F(QuestResultApi, ResultsSentSideBySideForOneBattlePayItOnce) {
    const int moneyBefore = table("user_data")["1"]["game_money"].GetInt();
    constexpr int kClients = 8;
    std::vector<int> codes(kClients);
    std::vector<std::thread> threads;
    for (int i = 0; i < kClients; ++i) {
        threads.emplace_back([&, i] {
            SignedClient own(server->port());
            codes[i] = own.postJson("/quest/result.php",
                                    SignedClient::commonParametersOf(kResultUuid, "\"clear_turn\":" + std::to_string(6 + i % 3)))
                           .code;
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 1), 1);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 93), kClients - 1);
    const int gold = table("user_data")["1"]["game_money"].GetInt();
    EXPECT_EQ(gold, moneyBefore + 330) << "one rank-3 battle's 330 gold";
    const rapidjson::Document items = table("user_item");
    EXPECT_EQ((*rowWith(items, "item_id", 1))["num"].GetInt(), 11) << "its one drop, once";
}

}  // namespace

