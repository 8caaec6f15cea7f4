#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <string>

#include <httplib.h>
#include <rapidjson/document.h>

#include "ServerApiTest.h"
#include "SignedClient.h"

namespace {

// The world matching as the store decides it: the opponent among the stored players, the room's
// opening state from both players' stored parties.
class ArenaEndpointApi : public ServerApiTest {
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
    static rapidjson::Document read(const std::filesystem::path& file) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        rapidjson::Document doc;
        doc.Parse(text.str().c_str());
        return doc;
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

}  // namespace
