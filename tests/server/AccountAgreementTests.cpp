#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "SignedClient.h"
#include "StoreView.h"
#include "support/LocalServer.h"
#include "support/SuiteServer.h"

namespace {

// Every request that changes an account, played on its fixture account: the store afterwards holds
// what the reply told the game (each table, record and balance the reply carries), and the same
// request sent again (the game's retry after a cut connection) gets the same reply and changes
// nothing more.
struct Request {
    const char* path;
    std::string params;  // members beside the common ones
};

struct Case {
    const char* name;
    const char* account;
    Request request;
    std::vector<Request> before;  // what the player did first, from the fixture account
};

std::ostream& operator<<(std::ostream& out, const Case& c) { return out << c.name; }

std::string compact(const rapidjson::Value& value) {
    rapidjson::StringBuffer buf;
    rapidjson::Writer<rapidjson::StringBuffer> w(buf);
    value.Accept(w);
    return std::string(buf.GetString(), buf.GetSize());
}

// Whether a value is a table map ({"1": row, ...}) rather than one row.
bool isTable(const rapidjson::Value& value) {
    if (!value.IsObject() || value.MemberCount() == 0) return value.IsObject();
    for (const auto& member : value.GetObject()) {
        if (!member.value.IsObject() && std::string(member.name.GetString()) != "update_time") return false;
    }
    return true;
}

// The rows of a table map ({"1": row, ...}, with or without its update time), as sorted texts.
std::vector<std::string> rowsOf(const rapidjson::Value& table) {
    std::vector<std::string> rows;
    if (!table.IsObject()) return rows;
    for (const auto& member : table.GetObject()) {
        if (member.value.IsObject()) rows.push_back(compact(member.value));
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

// The reply keys that carry an account's table, record or balance, and where the store keeps it.
const std::map<std::string, std::string> kTables = {
    {"character", "user_character"}, {"item", "user_item"},         {"material", "user_material"},
    {"equipment", "user_equipment"}, {"card", "user_card"},         {"avatar", "user_avatar"},
    {"gacha", "user_gacha"},         {"campaign_gacha", "user_campaign_gacha"}, {"quest", "user_quest"},
    {"party", "user_party"},         {"invasion", "user_invasion"}, {"event", "user_event"},
    {"degree", "user_degree"},       {"esoteric", "user_esoteric"}, {"user_item", "user_item"},
    {"user_friend", "user_friend"},  {"stage", "user_stage"}};
const std::map<std::string, std::string> kRecords = {
    {"status", "user_status"}, {"user_status", "user_status"}, {"user_data", "user_data"}, {"match", "user_match"}};
const std::map<std::string, std::string> kBalances = {
    {"game_money", "game_money"}, {"point", "real_money_point"}, {"ring_num", "ring_num"}, {"friend_point", "friend_point"}};

class AccountAgreement : public ::testing::TestWithParam<Case> {
protected:
    static void SetUpTestSuite() { support::SuiteServer::start(server); }
    static void TearDownTestSuite() { support::SuiteServer::stop(server); }
    void SetUp() override {
        ASSERT_TRUE(support::SuiteServer::prepare(server));
        client = std::make_unique<SignedClient>(server->port());
        store = std::make_unique<StoreView>(server->port(), *client);
    }

    std::string uuid() const { return std::string("fixture-") + GetParam().account; }
    std::string body(const Request& request) const {
        return client->formBody(SignedClient::commonParametersOf(uuid(), request.params));
    }

    static support::LocalServer* server;
    std::unique_ptr<SignedClient> client;
    std::unique_ptr<StoreView> store;
};

support::LocalServer* AccountAgreement::server = nullptr;

TEST_P(AccountAgreement, TheStoreHoldsWhatTheReplySaysAndARepeatChangesNothingMore) {
    const Case& c = GetParam();
    for (const Request& step : c.before) {
        auto done = client->post(step.path, body(step));
        ASSERT_EQ(done.code, 1) << step.path << ": " << done.body;
    }
    const std::string before = store->snapshot(uuid());
    const std::string form = body(c.request);
    auto reply = client->post(c.request.path, form);
    ASSERT_EQ(reply.code, 1) << reply.body;
    ASSERT_TRUE(client->verify(reply.signature, reply.result));
    rapidjson::Document result = SignedClient::json(reply.result);
    ASSERT_TRUE(result.IsObject()) << reply.result;
    const std::string after = store->snapshot(uuid());
    EXPECT_NE(after, before) << "the request changed the account";

    size_t checked = 0;
    for (const auto& member : result.GetObject()) {
        const std::string key = member.name.GetString();
        SCOPED_TRACE(key);
        if (auto table = kTables.find(key); table != kTables.end() && member.value.IsObject()) {
            const std::vector<std::string> stored = rowsOf(store->table(uuid(), table->second));
            if (isTable(member.value)) {
                EXPECT_EQ(rowsOf(member.value), stored);
            } else {
                // One row of the table, as it now is.
                EXPECT_NE(std::find(stored.begin(), stored.end(), compact(member.value)), stored.end()) << compact(member.value);
            }
            ++checked;
        } else if (auto record = kRecords.find(key); record != kRecords.end() && member.value.IsObject()) {
            const std::vector<std::string> stored = rowsOf(store->table(uuid(), record->second));
            ASSERT_EQ(stored.size(), 1u);
            EXPECT_EQ(compact(member.value), stored.front());
            ++checked;
        } else if (auto balance = kBalances.find(key); balance != kBalances.end() && member.value.IsInt64()) {
            EXPECT_EQ(member.value.GetInt64(), store->value(uuid(), "user_data", balance->second.c_str()));
            ++checked;
        }
    }
    RecordProperty("checked", static_cast<int>(checked));

    auto again = client->post(c.request.path, form);
    ASSERT_EQ(again.code, 1) << again.body;
    EXPECT_EQ(again.result, reply.result) << "a repeat gets its first reply";
    EXPECT_EQ(store->snapshot(uuid()), after) << "and changes nothing more";
}

std::string entry(int base, int index, int material) {
    return "\"base_u_id\":" + std::to_string(base) + ",\"evolution_index\":" + std::to_string(index) +
           ",\"material_u_id\":" + std::to_string(material);
}

const Request kQuestEntry{"/quest/entry.php", R"("quest_id":1001,"friend_own_id":0,"friend_unit_no":0)"};
// The account "draws" has a retry draw of summon 6603 waiting for its decision.
const Request kRetryDraw{"/gacha/retry_conf.php", R"("id":6603,"cnt":10)"};

INSTANTIATE_TEST_SUITE_P(
    ChangingEndpoints, AccountAgreement,
    ::testing::Values(
        Case{"MoneyUse", "returning", {"/user/game_money_use.php", R"("game_money":100)"}},
        Case{"ActRecover", "returning", {"/shop/act_recover.php", ""}},
        Case{"QuestEntry", "returning", kQuestEntry},
        Case{"QuestResult", "returning", {"/quest/result.php", R"("clear_turn":3,"speed_reward_turn":3)"}, {kQuestEntry}},
        Case{"QuestGameOver", "returning", {"/quest/game_over.php", ""}, {kQuestEntry}},
        Case{"Continue", "continue-stones", {"/quest/continue.php", ""}},
        Case{"CharacterQuestInsert", "returning", {"/quest/character_quest_insert.php", ""}},
        Case{"CharacterLock", "returning", {"/item_data/character/lock_conf.php", R"("u_id":1)"}},
        Case{"GuestConf", "returning", {"/item_data/character/guest_conf.php", R"("u_id1":1)"}},
        Case{"PartyId", "returning", {"/user/update_user_data_party_id.php", R"("party_id":2)"}},
        Case{"SummonOne", "gacha", {"/gacha/conf.php", R"("id":6501,"cnt":1,"value":0)"}},
        Case{"SummonTen", "gacha", {"/gacha/conf.php", R"("id":6501,"cnt":10,"value":0)"}},
        Case{"SummonByTicket", "gacha", {"/gacha/conf.php", R"("id":6501,"cnt":1,"value":11)"}},
        Case{"SummonForFriendPoints", "gacha", {"/gacha/conf.php", R"("id":6502,"cnt":7,"value":0)"}},
        Case{"RetrySummonAgain", "draws", kRetryDraw},
        Case{"RetryDecision", "draws", {"/gacha/retry_get.php", R"("id":6603)"}},
        Case{"RetryDecisionOfARedraw", "draws", {"/gacha/retry_get.php", R"("id":6603)"}, {kRetryDraw}},
        Case{"Synthesis", "synthesis", {"/item_data/character/synthesis_conf.php", R"("base_id":"18","list":"12,20")"}},
        Case{"ElementSynthesis", "synthesis", {"/item_data/character/element_synthesis_conf.php", R"("base_id":11,"material_id":15)"}},
        Case{"EvolutionEntry", "evolution", {"/item_data/character/evolution_entry.php", entry(1, 0, 6)}},
        Case{"EvolutionBribe", "evolution-running", {"/item_data/character/evolution_bribe.php", ""}},
        Case{"EvolutionComplete", "evolution-cleared", {"/item_data/character/evolution_complete.php", ""}},
        Case{"Settings", "returning",
             {"/user/set_setting.php", R"("bgm":3,"se":4,"voice":5,"auto_keep_flg":1,"auto_skill_flg":0,"notification":9,"skip":1,"auto_flg":0)"}},
        Case{"PushToken", "returning", {"/user/update_push_id.php", R"("push_id":"token-1")"}},
        Case{"InvasionEntry", "invasion", {"/invasion/entry.php", R"("stage_id":2,"id1":3,"id2":2)"}},
        Case{"InvasionWithdrawal", "synthesis", {"/invasion/failure_conf.php", R"("stage_id":1)"}},
        Case{"ArenaResult", "arena", {"/match/result.php", R"("add_soul":120,"result":1,"key":"room")"}},
        Case{"LoginBonusDay", "login-bonus", {"/login_bonus/perform.php", ""}},
        Case{"LoginBonusMakeUp", "login-bonus", {"/login_bonus/salaried.php", R"("is_single":true)"}},
        Case{"PresentReceipt", "presents", {"/present/receive.php", ""}},
        Case{"StatusPoints", "main-character", {"/user/status_conf.php", R"("magic":1,"chant":0,"inte":2)"}},
        Case{"EsotericSeen", "main-character", {"/item_data/esoteric/new_flg_conf.php", ""}},
        Case{"Refining", "workshop", {"/item_data/equipment/refining_conf.php", R"("equipment_id":6)"}},
        Case{"EventPlan", "events", {"/event/plans_conf.php", R"("id": 6903, "flg": 1)"}},
        Case{"EventExchange", "events", {"/event/point_change_conf.php", R"("id": 6901, "index": 0)"}},
        Case{"EventPointRewards", "events", {"/event/point_reward_conf.php", R"("id": 6901)"}},
        Case{"TutorialFlag", "tutorial", {"/tutorial/clear_sub1.php", R"("f":1)"}},
        Case{"LandInvestment", "land", {"/build/investment_conf.php", R"("id":1)"}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
