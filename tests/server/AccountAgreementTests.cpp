#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "RouteCases.h"
#include "ServerApiTest.h"
#include "SignedClient.h"
#include "StoreView.h"
#include "support/LocalServer.h"
#include "support/SuiteServer.h"

namespace {

// Every request that changes an account, played on its fixture account: the store afterwards holds
// what the reply told the game (each table, record and balance the reply carries), and the same
// request sent again (the game's retry after a cut connection) gets the same reply and changes
// nothing more.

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

class AccountAgreement : public ServerApiTest, public ::testing::WithParamInterface<RouteCase> {
protected:
    std::string uuid() const { return std::string("fixture-") + GetParam().account; }
    std::string body(const RouteRequest& request) const {
        return client->formBody(SignedClient::commonParametersOf(uuid(), request.params));
    }
};

TEST_P(AccountAgreement, TheStoreHoldsWhatTheReplySaysAndARepeatChangesNothingMore) {
    const RouteCase& c = GetParam();
    for (const RouteRequest& step : c.before) {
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
    if (c.changes) {
        EXPECT_NE(after, before) << "the request changed the account";
    } else {
        EXPECT_EQ(after, before) << "the account has had its way already";
    }

    size_t checked = 0;
    for (const auto& member : result.GetObject()) {
        const std::string key = member.name.GetString();
        SCOPED_TRACE(key);
        std::string name;
        if (auto named = c.tables.find(key); named != c.tables.end()) {
            name = named->second;
        } else if (auto table = kTables.find(key); table != kTables.end()) {
            name = table->second;
        }
        if (!name.empty() && member.value.IsObject()) {
            const std::vector<std::string> stored = rowsOf(store->table(uuid(), name));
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

INSTANTIATE_TEST_SUITE_P(ChangingEndpoints, AccountAgreement, ::testing::ValuesIn(routecases::changes()),
    [](const ::testing::TestParamInfo<RouteCase>& info) { return std::string(info.param.name); });

}  // namespace
