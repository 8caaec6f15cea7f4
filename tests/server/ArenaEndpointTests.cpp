#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <string>

#include <unistd.h>

#include <httplib.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "ServerApiTest.h"
#include "SignedClient.h"

namespace {

// The world matching as the store decides it: the opponent among the stored players, the room's
// opening state from both players' stored parties.
class ArenaEndpointApi : public ServerApiTest {
public:
    static rapidjson::Document read(const std::filesystem::path& file) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        rapidjson::Document doc;
        doc.Parse(text.str().c_str());
        return doc;
    }
    // A class's "win_point" or "lose_point" as the game's tables have them.
    static int pointOf(int classNum, bool won) {
        const rapidjson::Document classes = read(std::string(MIVY_SERVER_DATA_DIR) + "/tables/master/match_class_master.json");
        return classes[std::to_string(classNum).c_str()][won ? "win_point" : "lose_point"].GetInt();
    }

protected:
    struct Player {
        std::string uuid;
        long long total = 0;
    };
    // Every fixture account with an arena record, by own id.
    static std::map<int, Player> arenaPlayers() {
        std::map<int, Player> players;
        for (const auto& entry : std::filesystem::directory_iterator(std::string(MIVY_SERVER_DATA_DIR) + "/accounts")) {
            const rapidjson::Document account = read(entry.path() / "account.json");
            const rapidjson::Document match = read(entry.path() / "tables" / "user_match.json");
            if (!account.IsObject() || !match.IsObject() || !match.HasMember("1")) continue;
            players[account["own_id"].GetInt()] = {account["uuid"].GetString(), match["1"]["total_point"].GetInt64()};
        }
        return players;
    }
    // The opening state the real-time peer reads for a room; status 404 for a room never made.
    std::pair<int, rapidjson::Document> room(const std::string& key) {
        httplib::Client http("127.0.0.1", server->port());
        auto res = http.Post("/__control/room", key, "text/plain");
        rapidjson::Document doc;
        if (!res) return {0, std::move(doc)};
        if (res->status == 200) doc.Parse(res->body.c_str());
        return {res->status, std::move(doc)};
    }
    // The hit points of an account's first party as the store keeps its characters, by slot.
    std::map<std::string, int> partyHp(const std::string& uuid) {
        const rapidjson::Document parties = store->table(uuid, "user_party");
        const rapidjson::Document characters = store->table(uuid, "user_character");
        std::map<long long, int> hpOf;
        for (const auto& c : characters.GetObject()) {
            if (c.value.IsObject()) hpOf[c.value["u_id"].GetInt64()] = c.value["total_hp"].GetInt();
        }
        std::map<std::string, int> out;
        for (const auto& p : parties.GetObject()) {
            if (!p.value.IsObject() || p.value["party_id"].GetInt() != 1) continue;
            for (int slot = 1; slot <= 5; ++slot) {
                const std::string column = "id" + std::to_string(slot);
                if (auto it = hpOf.find(p.value[column.c_str()].GetInt64()); it != hpOf.end()) {
                    out[std::to_string(slot)] = it->second;
                }
            }
        }
        return out;
    }
    // The real-time peer's report of how a room's battle ended; the HTTP status it gets.
    int report(const std::string& key, int result, const rapidjson::Value& statuses) {
        httplib::Client http("127.0.0.1", server->port());
        const std::string body = R"({"key":")" + key + R"(","result":)" + std::to_string(result) +
                                 R"(,"chara_status":)" + compact(statuses) + "}";
        auto res = http.Post("/__control/room_result", body, "application/json");
        return res ? res->status : 0;
    }
    // A new room of the returning player's world matching, and its opening statuses.
    std::pair<std::string, rapidjson::Document> matchedRoom() {
        const rapidjson::Document matched = call("/match/world_matching.php", "", kReturning);
        const std::string key = matched.HasMember("room_key") ? matched["room_key"].GetString() : "";
        auto [status, state] = room(key);
        EXPECT_EQ(status, 200) << key;
        rapidjson::Document statuses(rapidjson::kObjectType);
        if (state.IsObject() && state.HasMember("chara_status")) statuses.CopyFrom(state["chara_status"], statuses.GetAllocator());
        return {key, std::move(statuses)};
    }
    static void fell(rapidjson::Value& statuses, const char* type, int count = 100) {
        for (auto& member : statuses[type].GetObject()) {
            if (count-- <= 0) break;
            member.value["hp"].SetInt(0);
        }
    }
    static std::string compact(const rapidjson::Value& value) {
        rapidjson::StringBuffer buf;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buf);
        value.Accept(writer);
        return buf.GetString();
    }
    std::string result(const std::string& key, int won, int soul) {
        return "\"add_soul\":" + std::to_string(soul) + ",\"result\":" + std::to_string(won) + ",\"key\":\"" + key + "\"";
    }
    bool holdsRoom(const std::string& key) {
        return compact(store->table(kReturning, "match_room")).find("\"" + key + "\"") != std::string::npos;
    }
    static std::map<std::string, int> hpOfSide(const rapidjson::Value& statuses, const char* type) {
        std::map<std::string, int> out;
        for (const auto& m : statuses[type].GetObject()) out[m.name.GetString()] = m.value["hp"].GetInt();
        return out;
    }
};

TEST_F(ArenaEndpointApi, TheOpponentIsTheNearestStoredPlayerAndTheRoomOpensOnBothStoredParties) {
    const std::map<int, Player> players = arenaPlayers();
    const int me = 1001;
    ASSERT_TRUE(players.count(me));
    int nearest = 0;
    long long distance = std::numeric_limits<long long>::max();
    for (const auto& [id, player] : players) {
        if (id == me || std::llabs(player.total - players.at(me).total) >= distance) continue;
        distance = std::llabs(player.total - players.at(me).total);
        nearest = id;
    }
    ASSERT_NE(nearest, 0);

    const rapidjson::Document first = call("/match/world_matching.php", "", kReturning);
    EXPECT_EQ(first["host_own_id"].GetInt(), nearest);
    const std::string key = first["room_key"].GetString();
    EXPECT_NE(call("/match/world_matching.php", "", kReturning)["room_key"].GetString(), key) << "a new room each time";

    auto [status, state] = room(key);
    ASSERT_EQ(status, 200);
    const rapidjson::Value& statuses = state["chara_status"];
    EXPECT_EQ(hpOfSide(statuses, "3"), partyHp(kReturning)) << "the player is the room's first side";
    EXPECT_EQ(hpOfSide(statuses, "4"), partyHp(players.at(nearest).uuid));
    EXPECT_EQ(state["action_order"].MemberCount(), statuses["3"].MemberCount() + statuses["4"].MemberCount());

    // A room given back, or never made, is no room the peer can play.
    call("/match/world_matching_cancel.php", "\"key\":\"" + key + "\"", kReturning);
    EXPECT_EQ(room(key).first, 404);
    EXPECT_EQ(room("world-room-1").first, 404);
}

// The server pays what the real-time peer says the room's battle brought, by the game's own count
// (class 3 of the returning player: its "win_point" or "lose_point", times 1 + 0.5 for a win with
// everyone standing + 0.2 for a cleared field, in single precision, truncated), once; a claim that
// disagrees is refused and changes nothing.
TEST_F(ArenaEndpointApi, AResultIsPaidAsThePeerReportedTheBattleAndNothingElseIs) {
    const int classNum = static_cast<int>(store->value(kReturning, "user_match", "class_num"));
    const struct {
        const char* what;
        int result;             // as the peer reports it: 1 the player won, 2 lost
        int ownDown, enemyDown;  // how many of each party fell
        float rate;
    } cases[] = {
        {"won, everyone standing and the field cleared", 1, 0, 100, 0.7f},
        {"won, one of the party down", 1, 1, 100, 0.2f},
        {"lost", 2, 100, 1, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto [key, statuses] = matchedRoom();
        ASSERT_FALSE(key.empty());
        // Before the peer has reported, there is no outcome to pay.
        const int won = c.result == 1 ? 1 : 0;
        const int soul = static_cast<int>(static_cast<float>(pointOf(classNum, won)) * (1.0f + c.rate));
        EXPECT_EQ(post("/match/result.php", result(key, won, soul), kReturning).code, kRefused) << "undecided";
        fell(statuses, "3", c.ownDown);
        fell(statuses, "4", c.enemyDown);
        ASSERT_EQ(report(key, c.result, statuses), 200);

        const std::string before = store->snapshot(kReturning);
        const long long total = store->value(kReturning, "user_match", "total_point");
        for (const std::string& claim : {result(key, 1 - won, soul), result(key, won, soul + 1), result(key, won, soul - 1)}) {
            SCOPED_TRACE(claim);
            EXPECT_EQ(post("/match/result.php", claim, kReturning).code, kRefused);
        }
        EXPECT_EQ(store->snapshot(kReturning), before) << "a claim that disagrees pays nothing";

        const rapidjson::Document paid = call("/match/result.php", result(key, won, soul), kReturning);
        EXPECT_EQ(paid["match"]["total_point"].GetInt64(), std::max(0LL, total + soul));
        EXPECT_EQ(store->value(kReturning, "user_match", "total_point"), std::max(0LL, total + soul));
        EXPECT_FALSE(holdsRoom(key)) << "a scored room goes";
        // The result screen sent again: the standing as it is, nothing more.
        const rapidjson::Document again = call("/match/result.php", result(key, won, soul), kReturning);
        EXPECT_EQ(again["match"]["total_point"].GetInt64(), paid["match"]["total_point"].GetInt64());
        EXPECT_EQ(store->value(kReturning, "user_match", "total_battle_cnt"), paid["match"]["total_battle_cnt"].GetInt64());
    }
}

// The peer's report is kept once: the same again is taken, another outcome, a room nobody matched
// or a report it cannot read is not. A decided room is not given back by a cancel: its loss still
// counts.
TEST_F(ArenaEndpointApi, ARoomsOutcomeIsReportedOnceAndADecidedRoomCannotBeGivenBack) {
    auto [key, statuses] = matchedRoom();
    fell(statuses, "3");
    ASSERT_EQ(report(key, 2, statuses), 200);
    EXPECT_EQ(report(key, 2, statuses), 200) << "the same report again";
    EXPECT_EQ(report(key, 1, statuses), 409) << "the battle was lost";
    EXPECT_EQ(report("world-0000000000000000", 1, statuses), 404);
    httplib::Client http("127.0.0.1", server->port());
    auto unreadable = http.Post("/__control/room_result", R"({"key":")" + key + R"(","result":3})", "application/json");
    ASSERT_TRUE(unreadable);
    EXPECT_EQ(unreadable->status, 400);

    call("/match/world_matching_cancel.php", "\"key\":\"" + key + "\"", kReturning);
    EXPECT_TRUE(holdsRoom(key));
    const int classNum = static_cast<int>(store->value(kReturning, "user_match", "class_num"));
    const long long total = store->value(kReturning, "user_match", "total_point");
    call("/match/result.php", result(key, 0, pointOf(classNum, false)), kReturning);
    EXPECT_EQ(store->value(kReturning, "user_match", "total_point"), std::max(0LL, total + pointOf(classNum, false)));
}

// An owed penalty is scored through the room it names, as a lost match worth the penalty.
TEST_F(ArenaEndpointApi, AnOwedPenaltyIsALossOfItsOwnRoom) {
    const std::string penalty = "fixture-arena-penalty";
    const long long owed = store->value(penalty, "user_match", "penalty");
    const long long total = store->value(penalty, "user_match", "total_point");
    ASSERT_NE(owed, 0);
    const std::string key = "penalty-room-7";
    EXPECT_EQ(post("/match/result.php", result(key, 1, static_cast<int>(owed)), penalty).code, kRefused) << "not a win";
    EXPECT_EQ(post("/match/result.php", result(key, 0, static_cast<int>(owed) + 5), penalty).code, kRefused);
    const rapidjson::Document paid = call("/match/result.php", result(key, 0, static_cast<int>(owed)), penalty);
    EXPECT_EQ(paid["match"]["total_point"].GetInt64(), std::max(0LL, total + owed));
    EXPECT_EQ(paid["match"]["penalty"].GetInt(), 0);
}

// A restart of the server between the match and its result keeps the room: the peer still reads
// its opening state and reports its end, and the result is paid.
TEST(ArenaRoomRestart, AMatchedRoomOutlivesARestartOfTheServer) {
    const std::filesystem::path state = std::filesystem::temp_directory_path() / ("arena-restart-" + std::to_string(::getpid()));
    std::filesystem::remove_all(state);
    support::LocalServer server(support::LocalServer::Options{.stateDir = state.string()});
    ASSERT_TRUE(server.start()) << server.error();
    SignedClient client(server.port());
    auto post = [&](const std::string& path, const std::string& extra) {
        return client.postJson(path, SignedClient::commonParametersOf(kReturning, extra));
    };
    const SignedClient::Reply matched = post("/match/world_matching.php", "");
    ASSERT_EQ(matched.code, 1) << matched.body;
    const std::string key = SignedClient::json(matched.result)["room_key"].GetString();

    server.stop();
    ASSERT_TRUE(server.start()) << server.error();
    httplib::Client http("127.0.0.1", server.port());
    auto opening = http.Post("/__control/room", key, "text/plain");
    ASSERT_TRUE(opening);
    ASSERT_EQ(opening->status, 200) << "the room is known after the restart";
    rapidjson::Document statuses;
    statuses.Parse(opening->body.c_str());
    for (auto& member : statuses["chara_status"]["4"].GetObject()) member.value["hp"].SetInt(0);
    rapidjson::StringBuffer buf;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buf);
    statuses["chara_status"].Accept(writer);
    auto reported = http.Post("/__control/room_result",
                              R"({"key":")" + key + R"(","result":1,"chara_status":)" + buf.GetString() + "}", "application/json");
    ASSERT_TRUE(reported);
    EXPECT_EQ(reported->status, 200);

    server.stop();
    ASSERT_TRUE(server.start()) << server.error();
    // The outcome was kept too: a win with everyone standing and the field cleared, x 1.7.
    const rapidjson::Document record = ArenaEndpointApi::read(
        std::filesystem::path(MIVY_SERVER_DATA_DIR) / "accounts/returning/tables/user_match.json");
    const int soul = static_cast<int>(static_cast<float>(ArenaEndpointApi::pointOf(record["1"]["class_num"].GetInt(), true)) *
                                      (1.0f + 0.7f));
    SignedClient again(server.port());
    auto claim = [&](int addSoul) {
        return again.postJson("/match/result.php",
                              SignedClient::commonParametersOf(kReturning, "\"add_soul\":" + std::to_string(addSoul) +
                                                                               ",\"result\":1,\"key\":\"" + key + "\""));
    };
    EXPECT_EQ(claim(soul + 10).code, kRefused);
    const SignedClient::Reply paid = claim(soul);
    ASSERT_EQ(paid.code, 1) << paid.body;
    EXPECT_EQ(SignedClient::json(paid.result)["match"]["total_point"].GetInt(), record["1"]["total_point"].GetInt() + soul);
    server.stop();
    std::filesystem::remove_all(state);
}

}  // namespace
