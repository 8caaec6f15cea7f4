#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

// Every fixture account (and the first account the registration makes) holds a state the game's
// rules allow, so that a screen reached with it plays as a player's would: a set esoteric skill
// the main character's intelligence (with the worn avatars') affords, no negative status points,
// experience within its level's span of the experience table, parties within the party cost.
namespace {

namespace fs = std::filesystem;

const fs::path kData = MIVY_SERVER_DATA_DIR;

rapidjson::Document readJson(const fs::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    rapidjson::Document document;
    document.Parse(text.str().c_str());
    if (document.HasParseError() || !document.IsObject()) document.SetObject();
    return document;
}

long long number(const rapidjson::Value& row, const char* key) {
    if (!row.IsObject() || !row.HasMember(key)) return 0;
    const rapidjson::Value& v = row[key];
    if (v.IsInt64()) return v.GetInt64();
    if (v.IsString()) return std::atoll(v.GetString());
    return 0;
}

// A table's rows by one of their columns (the "update_time" entry is not a row).
std::map<long long, rapidjson::Value> rowsBy(rapidjson::Document& table, const char* key) {
    std::map<long long, rapidjson::Value> rows;
    for (auto& member : table.GetObject()) {
        if (member.value.IsObject()) rows[number(member.value, key)] = rapidjson::Value(member.value, table.GetAllocator());
    }
    return rows;
}

// Accounts kept over a rule on purpose, with the reason.
const std::map<std::string, std::string> kOverPartyCost = {
    {"parties-over", "the party editor's over-cost warning is tested on it"},
};

TEST(FixtureAccounts, EveryAccountKeepsTheRulesOfTheGame) {
    rapidjson::Document esotericTable = readJson(kData / "tables/master/esoteric_master.json");
    rapidjson::Document avatarTable = readJson(kData / "tables/master/avatar_master.json");
    rapidjson::Document characterTable = readJson(kData / "tables/master/character_master.json");
    auto esoterics = rowsBy(esotericTable, "esoteric_id");
    auto avatars = rowsBy(avatarTable, "avatar_id");
    auto characters = rowsBy(characterTable, "character_id");
    ASSERT_FALSE(esoterics.empty());
    ASSERT_FALSE(characters.empty());
    // The experience each level needs in all: the first value of the level's list.
    std::map<long long, long long> expOfLevel;
    rapidjson::Document expTable = readJson(kData / "tables/ini/user/exp_table.json");
    for (auto& member : expTable.GetObject()) {
        if (member.value.IsString()) expOfLevel[std::atoll(member.name.GetString())] = std::atoll(member.value.GetString());
    }
    ASSERT_TRUE(expOfLevel.count(1));

    std::map<std::string, fs::path> accounts = {{"(the registration's first account)", kData / "new_account/tables"}};
    for (const auto& entry : fs::directory_iterator(kData / "accounts")) {
        accounts[entry.path().filename().string()] = entry.path() / "tables";
    }
    int checked = 0;
    for (const auto& [name, tables] : accounts) {
        SCOPED_TRACE(name);
        rapidjson::Document statusTable = readJson(tables / "user_status.json");
        auto statuses = rowsBy(statusTable, "own_id");
        if (statuses.empty()) continue;
        ++checked;
        const rapidjson::Value& status = statuses.begin()->second;
        EXPECT_GE(number(status, "status_pt"), 0) << "status points";
        EXPECT_GE(number(status, "use_status_pt"), 0) << "spent status points";
        const long long lv = number(status, "lv");
        ASSERT_TRUE(expOfLevel.count(lv)) << "level " << lv;
        EXPECT_GE(number(status, "exp"), expOfLevel[lv]) << "level " << lv << " needs more experience";
        if (expOfLevel.count(lv + 1)) {
            EXPECT_LT(number(status, "exp"), expOfLevel[lv + 1]) << "the experience reaches level " << lv + 1;
        }

        if (const long long esoteric = number(status, "esoteric_id"); esoteric != 0) {
            ASSERT_TRUE(esoterics.count(esoteric)) << "esoteric " << esoteric << " is not in the master";
            rapidjson::Document wornTable = readJson(tables / "user_avatar_equipment.json");
            rapidjson::Document ownedTable = readJson(tables / "user_avatar.json");
            auto owned = rowsBy(ownedTable, "u_id");
            long long fromAvatars = 0;
            for (auto& [key, worn] : rowsBy(wornTable, "own_id")) {
                for (const char* slot : {"weapon_u_id", "body_u_id", "head_u_id", "other_u_id"}) {
                    auto avatar = owned.find(number(worn, slot));
                    if (avatar == owned.end() || number(worn, slot) == 0) continue;
                    auto master = avatars.find(number(avatar->second, "base_avatar_id"));
                    if (master != avatars.end()) fromAvatars += number(master->second, "inte");
                }
                break;
            }
            EXPECT_GE(number(status, "inte") + fromAvatars, number(esoterics[esoteric], "cost"))
                << "the set esoteric " << esoteric << " needs more intelligence than " << number(status, "inte")
                << " + " << fromAvatars << " from the avatars";
        }

        if (kOverPartyCost.count(name)) continue;
        rapidjson::Document characterRows = readJson(tables / "user_character.json");
        rapidjson::Document partyRows = readJson(tables / "user_party.json");
        auto owned = rowsBy(characterRows, "u_id");
        for (auto& [partyId, party] : rowsBy(partyRows, "party_id")) {
            long long cost = 0;
            for (const char* slot : {"id1", "id2", "id3", "id4", "id5"}) {
                auto character = owned.find(number(party, slot));
                if (number(party, slot) == 0 || character == owned.end()) continue;
                cost += number(characters[number(character->second, "character_id")], "cost");
            }
            EXPECT_LE(cost, number(status, "party_cost")) << "party " << partyId;
        }
    }
    EXPECT_GT(checked, 40) << "the accounts were found";
}

// The registration's first account can set out at once: its first party has members and the
// first quest is open.
TEST(FixtureAccounts, TheFirstAccountHasAPartyAndTheFirstQuest) {
    rapidjson::Document partyRows = readJson(kData / "new_account/tables/user_party.json");
    auto parties = rowsBy(partyRows, "party_id");
    ASSERT_TRUE(parties.count(1));
    rapidjson::Document characterRows = readJson(kData / "new_account/tables/user_character.json");
    auto owned = rowsBy(characterRows, "u_id");
    int members = 0;
    for (const char* slot : {"id1", "id2", "id3", "id4", "id5"}) {
        const long long uId = number(parties[1], slot);
        if (uId == 0) continue;
        EXPECT_TRUE(owned.count(uId)) << slot << " is one of the account's characters";
        ++members;
    }
    EXPECT_GE(members, 1);
    rapidjson::Document questRows = readJson(kData / "new_account/tables/user_quest.json");
    EXPECT_TRUE(rowsBy(questRows, "quest_id").count(1001));
}

}  // namespace
