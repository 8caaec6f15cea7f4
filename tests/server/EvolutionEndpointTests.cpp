#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <rapidjson/document.h>

#include "SignedClient.h"
#include "support/LocalServer.h"

namespace {

// server/data/tables/fixture_evolution.py: 6,000 gold and 50 stones; u_id 1 an R at its top with
// one evolution route (material character 6021, two of material 6001) and two derivations, 4 below
// its top level, 5 lacking its material, 6 the free material character, 7 on an invasion.
constexpr const char* kEntry = "/item_data/character/evolution_entry.php";
constexpr const char* kDerivation = "/item_data/character/derivation_conf.php";

class EvolutionEndpointApi : public ::testing::Test {
protected:
    void SetUp() override {
        server = std::make_unique<support::LocalServer>();
        ASSERT_TRUE(server->start()) << server->error();
        client = std::make_unique<SignedClient>(server->port());
    }
    SignedClient::Reply post(const std::string& uuid, const std::string& path, const std::string& extra = "") {
        return client->postJson(path, SignedClient::commonParametersOf(uuid, extra));
    }
    rapidjson::Document call(const std::string& uuid, const std::string& path, const std::string& extra = "") {
        auto reply = post(uuid, path, extra);
        EXPECT_EQ(reply.code, 1) << path << ": " << reply.body;
        return SignedClient::json(reply.result);
    }
    long long stored(const std::string& uuid, const std::string& table, const char* keyColumn, int key, const char* column) {
        rapidjson::Document doc = call(uuid, "/user/get_user_data.php", "\"name\":\"" + table + "\"");
        if (!doc.IsObject()) return -1;
        for (const auto& row : doc.GetObject()) {
            if (row.value.IsObject() && row.value.HasMember(keyColumn) && row.value[keyColumn].GetInt() == key) {
                return row.value.HasMember(column) ? row.value[column].GetInt64() : -1;
            }
        }
        return -2;
    }
    static std::string entry(int base, int index, int material, const char* indexKey = "evolution_index") {
        return "\"base_u_id\":" + std::to_string(base) + ",\"" + indexKey + "\":" + std::to_string(index) +
               ",\"material_u_id\":" + std::to_string(material);
    }

    std::unique_ptr<support::LocalServer> server;
    std::unique_ptr<SignedClient> client;
};

TEST_F(EvolutionEndpointApi, AnEntryTheStateDoesNotAllowChangesNothing) {
    const std::string uuid = "fixture-evolution";
    const struct {
        std::string params;
        const char* what;
    } refused[] = {
        {entry(4, 0, 6), "below its top level"},
        {entry(5, 0, 0), "its material is not held"},
        {entry(1, 1, 6), "no such route"},
        {entry(1, 0, 0), "the material character is not named"},
        {entry(1, 0, 3), "a character of another id as material"},
        {entry(99, 0, 6), "not the player's"},
        {"\"base_u_id\":1", "no route index"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(post(uuid, kEntry, r.params).code, kRefused);
    }
    EXPECT_EQ(stored(uuid, "user_data", "own_id", 6050, "game_money"), 6000);
    EXPECT_EQ(stored(uuid, "user_character", "u_id", 6, "character_id"), 6021);
    EXPECT_EQ(stored(uuid, "user_character", "u_id", 1, "evolution_stage_id"), 0);
}

TEST_F(EvolutionEndpointApi, AnEntryStartsTheEvolutionAndOnlyOneRuns) {
    const std::string uuid = "fixture-evolution";
    rapidjson::Document reply = call(uuid, kEntry, entry(1, 0, 6));
    EXPECT_EQ(reply["game_money"].GetInt(), 3000);
    ASSERT_TRUE(reply["character"].IsObject() && reply["quest"].IsObject() && reply["party"].IsObject() &&
                reply["material"].IsObject());
    EXPECT_EQ(stored(uuid, "user_character", "u_id", 1, "evolution_stage_id"), 6001);
    EXPECT_EQ(stored(uuid, "user_character", "u_id", 1, "evolution_character_id"), 6011);
    EXPECT_EQ(stored(uuid, "user_character", "u_id", 6, "character_id"), -2) << "the material character went";
    EXPECT_EQ(stored(uuid, "user_material", "material_id", 6001, "num"), 1);
    EXPECT_EQ(stored(uuid, "user_quest", "quest_id", 6001, "state"), 1);
    EXPECT_EQ(stored(uuid, "user_party", "party_id", 12, "id1"), 1);
    // A second evolution, or a derivation meanwhile, is refused.
    EXPECT_EQ(post(uuid, kEntry, entry(2, 1, 0)).code, kRefused);
    EXPECT_EQ(post(uuid, kDerivation, entry(3, 0, 0, "derivation_index")).code, kRefused);
    EXPECT_EQ(post(uuid, "/item_data/character/evolution_complete.php").code, kRefused) << "no quest is cleared";
    call(uuid, "/item_data/character/evolution_cancel.php");
    EXPECT_EQ(stored(uuid, "user_character", "u_id", 1, "evolution_stage_id"), 0);
    EXPECT_EQ(stored(uuid, "user_character", "u_id", 1, "character_id"), 6001);
    EXPECT_EQ(post(uuid, "/item_data/character/evolution_cancel.php").code, kRefused) << "nothing runs";
}

TEST_F(EvolutionEndpointApi, ADerivationTurnsTheBaseAtOnceForItsPrice) {
    const std::string uuid = "fixture-evolution";
    EXPECT_EQ(post(uuid, kDerivation, entry(3, 0, 0, "derivation_index")).code, kRefused) << "20,000 for an SR";
    rapidjson::Document reply = call(uuid, kDerivation, entry(1, 0, 0, "derivation_index"));
    EXPECT_EQ(reply["game_money"].GetInt(), 0);
    EXPECT_EQ(stored(uuid, "user_character", "u_id", 1, "character_id"), 6012);
    EXPECT_EQ(stored(uuid, "user_character", "u_id", 1, "lv"), 1);
    EXPECT_EQ(stored(uuid, "user_material", "material_id", 6002, "num"), -2) << "the one scale went";
}

TEST_F(EvolutionEndpointApi, TheRunningEvolutionCompletesByQuestsOrByStones) {
    EXPECT_EQ(post("fixture-evolution-running", "/item_data/character/evolution_complete.php").code, kRefused)
        << "a quest is left";
    rapidjson::Document bribe = call("fixture-evolution-running", "/item_data/character/evolution_bribe.php");
    EXPECT_EQ(bribe["point"].GetInt(), 48) << "two stones for an R";
    EXPECT_EQ(stored("fixture-evolution-running", "user_character", "u_id", 1, "character_id"), 6011);
    EXPECT_EQ(post("fixture-evolution-running", "/item_data/character/evolution_bribe.php").code, kRefused);

    call("fixture-evolution-cleared", "/item_data/character/evolution_complete.php");
    EXPECT_EQ(stored("fixture-evolution-cleared", "user_character", "u_id", 1, "character_id"), 6011);
    EXPECT_EQ(stored("fixture-evolution-cleared", "user_character", "u_id", 1, "evolution_stage_id"), 0);
}

}  // namespace
