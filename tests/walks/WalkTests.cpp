#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "../core/GameBinaryFixture.h"
#include "lib/JSON.h"
#include "lib/StrUtils.h"

#if defined(MIVY_GAME_BINARY) && defined(MIVY_WALKS_DIR)

namespace {

namespace fs = std::filesystem;

// A folder of its own for the server's account store, which the walk reads as the server left it.
std::string freshStateDir() {
    std::string pattern = (fs::temp_directory_path() / "mivy-walk-XXXXXX").string();
    const char* made = mkdtemp(pattern.data());
    return made ? std::string(made) : std::string();
}

int depthOf(const std::string& line) { return static_cast<int>(line.find_first_not_of(' ')) / 2; }

// Numbers as the screens write them, with digit grouping.
std::string grouped(long long value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<size_t>(at), ",");
    return value < 0 ? "-" + digits : digits;
}

// The gold a reward string gives ("0:N" is gold; other kinds are things).
long long goldOf(const std::string& reward) {
    const std::vector<std::string> parts = qfn::StrUtils::split(reward, ":");
    return parts.size() == 2 && parts[0] == "0" ? std::atoll(parts[1].c_str()) : 0;
}

// A fixture file of the server, as it seeds the accounts and rule tables.
engine::ValueMap serverFixture(const std::string& relative) {
    return qfn::JSON::decodeObjectFromFile(std::string(MIVY_SERVER_DATA_DIR) + "/" + relative);
}

// The experience a level needs in all, by the player's experience table.
long long experienceOf(int level) {
    const engine::ValueMap table = serverFixture("tables/ini/user/exp_table.json");
    auto row = table.find(std::to_string(level));
    return row == table.end() ? 0 : std::atoll(row->second.asString().c_str());
}

// One `tree` of the walk: the input line that printed it and the lines of the scene tree.
struct Sighting {
    int line = 0;
    std::vector<std::string> nodes;

    // The class of the screen on show: the running scene's child of tag 1.
    std::string screen() const {
        for (const std::string& node : nodes) {
            if (node.rfind("  ", 0) == 0 && node[2] != ' ' && node.find(" tag=1 ") != std::string::npos) {
                return node.substr(2, node.find(' ', 2) - 2);
            }
        }
        return "";
    }
    // The text of the first shown node of that name (its label's text).
    std::string text(const std::string& name) const {
        const std::string key = "name=\"" + name + "\"";
        for (const std::string& node : nodes) {
            if (node.find(key) == std::string::npos || node.find("visible=true") == std::string::npos) continue;
            const size_t at = node.find(" text=\"");
            if (at != std::string::npos) return node.substr(at + 7, node.size() - at - 8);
        }
        return "<no " + name + ">";
    }
    // The node at a path of names, each below the one before ("status/point1"); its line, or
    // empty when the tree has none.
    std::string nodeAt(const std::string& path) const {
        const std::vector<std::string> names = qfn::StrUtils::split(path, "/");
        return find(names, 0, 0, nodes.size(), -1);
    }
    std::string textAt(const std::string& path) const {
        const std::string node = nodeAt(path);
        const size_t at = node.find(" text=\"");
        return at == std::string::npos ? "<no " + path + ">" : node.substr(at + 7, node.size() - at - 8);
    }
    bool shownAt(const std::string& path) const { return nodeAt(path).find("visible=true") != std::string::npos; }
    // How many nodes of a class lie below the node at a path.
    int countBelow(const std::string& path, const std::string& className) const {
        const std::string parent = nodeAt(path);
        int count = 0;
        for (size_t i = 0; i < nodes.size(); ++i) {
            if (nodes[i] != parent) continue;
            const int depth = depthOf(nodes[i]);
            for (size_t j = i + 1; j < nodes.size() && depthOf(nodes[j]) > depth; ++j) {
                if (nodes[j].compare(nodes[j].find_first_not_of(' '), className.size() + 1, className + " ") == 0) ++count;
            }
            break;
        }
        return count;
    }
    bool shows(const std::string& what) const {
        for (const std::string& node : nodes) {
            if (node.find(what) != std::string::npos && node.find("visible=true") != std::string::npos) return true;
        }
        return false;
    }

private:
    // The line of the first node named names[k] among lines [from, to) deeper than `depth`, with
    // the rest of the path below it.
    std::string find(const std::vector<std::string>& names, size_t k, size_t from, size_t to, int depth) const {
        const std::string key = "name=\"" + names[k] + "\"";
        for (size_t i = from; i < to; ++i) {
            if (depthOf(nodes[i]) <= depth) return "";
            if (nodes[i].find(key) == std::string::npos) continue;
            if (k + 1 == names.size()) return nodes[i];
            size_t end = i + 1;
            while (end < to && depthOf(nodes[end]) > depthOf(nodes[i])) ++end;
            const std::string found = find(names, k + 1, i + 1, end, depthOf(nodes[i]));
            if (!found.empty()) return found;
        }
        return "";
    }
};

// The roads a player walks through the game binary, played only by the input scripts beside this
// file: no call into the game, only input, frames, the trees the scripts ask for and the server's
// store. Each walk starts from a fresh store; its screenshots land in <screenshots>/walks/.
struct StateDir {
    std::string stateDir_ = freshStateDir();
    ~StateDir() {
        std::error_code ec;
        if (!stateDir_.empty()) fs::remove_all(stateDir_, ec);
    }
};

class Walk : private StateDir, public GameBinaryTest {
protected:
    Walk() : GameBinaryTest(support::LocalServer::Options{false, "", stateDir_}) {}

    // Plays tests/walks/<script> with the given options; the trees it printed, in order.
    std::vector<Sighting> play(const std::string& script, const std::string& options) {
        const fs::path shots = fs::path(MIVY_SCREENSHOT_DIR) / "walks";
        fs::create_directories(shots);
        // The script names its screenshots relative to where the game starts.
        const fs::path here = fs::current_path();
        fs::current_path(shots);
        const std::string out = run(options + " --seed 1 --input " + std::string(MIVY_WALKS_DIR) + "/" + script);
        fs::current_path(here);
        std::vector<Sighting> seen;
        for (const std::string& line : qfn::StrUtils::split(out, "\n")) {
            const std::string mark = "--- tree at input line ";
            if (line.rfind(mark, 0) == 0) {
                seen.push_back({std::atoi(line.c_str() + mark.size()), {}});
            } else if (!seen.empty()) {
                seen.back().nodes.push_back(line);
            }
        }
        return seen;
    }

    // The rows of one of the account's tables as the server's store keeps them.
    std::vector<engine::ValueMap> stored(int ownId, const std::string& table) {
        std::vector<engine::ValueMap> rows;
        sqlite3* db = nullptr;
        const std::string path = stateDir_ + "/accounts.sqlite";
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << "no store at " << path;
            sqlite3_close(db);
            return rows;
        }
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(db, "SELECT data FROM user_rows WHERE own_id = ?1 AND name = ?2 ORDER BY position", -1,
                           &select, nullptr);
        sqlite3_bind_int(select, 1, ownId);
        sqlite3_bind_text(select, 2, table.c_str(), -1, SQLITE_TRANSIENT);
        while (sqlite3_step(select) == SQLITE_ROW) {
            rows.push_back(qfn::JSON::decodeObjectFromString(reinterpret_cast<const char*>(sqlite3_column_text(select, 0))));
        }
        sqlite3_finalize(select);
        sqlite3_close(db);
        return rows;
    }
    engine::ValueMap storedRow(int ownId, const std::string& table) {
        std::vector<engine::ValueMap> rows = stored(ownId, table);
        return rows.empty() ? engine::ValueMap() : rows.front();
    }

    // What the walk must not leave: a message of the game's own, a picture drawn as missing.
    void expectCleanRun() {
        EXPECT_EQ(exitCode, 0) << errors.substr(0, 3000);
        for (const std::string& line : gameErrors()) ADD_FAILURE() << line;
        for (const std::string& line : qfn::StrUtils::split(errors, "\n")) {
            EXPECT_EQ(line.find("image missing"), std::string::npos) << line;
        }
    }
};

TEST_F(Walk, ANewPlayerGoesFromTheTitleThroughTheHomeTutorialToTheFirstDeparture) {
    const std::vector<Sighting> seen = play("new-player.txt", "--account new --screen title");
    expectCleanRun();
    std::vector<std::string> screens;
    for (const Sighting& s : seen) screens.push_back(s.screen());
    ASSERT_EQ(screens, (std::vector<std::string>{"HomeScene", "StageSelectScene", "FriendSelectScene",
                                                 "QuestLeaveScene"}));
    const int me = support::LocalServer::nextNewAccountOwnId();

    // The home screen's tutorial, as the store has the new account: the name typed, the level,
    // the stones, the gold and the AP in the header.
    const Sighting& home = seen[0];
    EXPECT_EQ(storedRow(me, "user_data").at("name").asString(), "ミヴィ");
    const engine::ValueMap status = storedRow(me, "user_status");
    const engine::ValueMap data = storedRow(me, "user_data");
    EXPECT_EQ(home.text("stone_num"), std::to_string(data.at("real_money_point").asInt()));
    EXPECT_EQ(home.text("game_money_num"), std::to_string(data.at("game_money").asInt()));
    EXPECT_EQ(home.text("actpt_num"), std::to_string(status.at("actpt").asInt()));
    EXPECT_TRUE(home.shows("text=\"" + std::to_string(status.at("lv").asInt()) + "\"")) << "the level in the header";
    EXPECT_EQ(storedRow(me, "user_tutorial").at("main_step").asInt(), 2) << "the prologue and the name are cleared";
    // The tutorial points at the story button (and the walk's tap there opened the map).
    EXPECT_TRUE(home.shows("TutorialArrow"));
    EXPECT_TRUE(home.shows("text=\"ストーリー\""));

    // The first quest, opened by the registration, in the first stage's list.
    const Sighting& quests = seen[1];
    EXPECT_TRUE(quests.shows("text=\"草原の入口〜旅立ち\""));
    bool opened = false;
    for (const engine::ValueMap& row : stored(me, "user_quest")) opened = opened || row.at("quest_id").asInt() == 1001;
    EXPECT_TRUE(opened) << "quest 1001 is the new account's";

    // A supporter to choose, then the departure with the party the registration gave.
    EXPECT_TRUE(seen[2].shows("TableFriendSelect"));
    const Sighting& departure = seen[3];
    const engine::ValueMap party = storedRow(me, "user_party");
    EXPECT_NE(party.at("id1").asInt(), 0) << "party 1 is not empty";
    EXPECT_NE(party.at("id2").asInt(), 0);
    EXPECT_EQ(departure.text("actpt"), "4");
    EXPECT_TRUE(departure.shows("name=\"add_button\"")) << "出発 stands for the player";
    EXPECT_TRUE(departure.shows("TutorialArrow")) << "and the tutorial points at it";
}


// A won battle's result agrees with the server's store: the level and the experience the gauge
// ends at, the rank-up popup's before and after, the gold counted up plus the gold of the boxes
// shown, and the header of the stage map after it.
TEST_F(Walk, AWonBattlesResultShowsWhatTheServerStores) {
    const std::vector<Sighting> seen = play("result.txt", "--account returning --battle 1001");
    expectCleanRun();
    std::vector<std::string> screens;
    for (const Sighting& s : seen) screens.push_back(s.screen());
    ASSERT_EQ(screens, (std::vector<std::string>{"ResultScene", "ResultScene", "StageSelectScene"}));
    const int me = 1001;
    const engine::ValueMap before = serverFixture("accounts/returning/tables/user_status.json").at("1").asValueMap();
    const engine::ValueMap dataBefore = serverFixture("accounts/returning/tables/user_data.json").at("1").asValueMap();
    const engine::ValueMap status = storedRow(me, "user_status");
    const engine::ValueMap data = storedRow(me, "user_data");
    const engine::ValueMap entry = storedRow(me, "user_quest_entry");
    ASSERT_EQ(entry.at("quest_id").asInt(), 1001);
    const int lv = status.at("lv").asInt();
    const long long exp = status.at("exp").asInt();

    // The gauge ends where the server's level and experience are.
    const Sighting& rankUp = seen[0];
    EXPECT_GT(lv, before.at("lv").asInt()) << "the battle's experience reaches the next level";
    EXPECT_EQ(rankUp.textAt("base_frame/now_level"), std::to_string(lv));
    EXPECT_EQ(rankUp.textAt("base_frame/next_exp"), grouped(experienceOf(lv + 1) - exp));
    EXPECT_EQ(rankUp.textAt("base_frame/exp"), grouped(exp - before.at("exp").asInt()));
    // The rank-up popup: the maximum action points and friends as stored, and the status points
    // the server gave (none: the arrow and the after value stay hidden).
    EXPECT_EQ(rankUp.textAt("PopUpLevelUp/actpt/point1"), std::to_string(status.at("actpt_max").asInt()));
    EXPECT_EQ(rankUp.textAt("PopUpLevelUp/friend/point1"), std::to_string(status.at("friend_max").asInt()));
    EXPECT_EQ(rankUp.textAt("PopUpLevelUp/status/point1"), "0");
    const int gained = status.at("status_pt").asInt() - before.at("status_pt").asInt();
    EXPECT_GE(status.at("status_pt").asInt(), 0);
    EXPECT_EQ(rankUp.shownAt("PopUpLevelUp/status/point2"), gained != 0);
    if (gained != 0) EXPECT_EQ(rankUp.textAt("PopUpLevelUp/status/point2"), std::to_string(gained));

    // The gold: what the result counted up and the gold in the boxes it showed, one box a drop.
    const Sighting& rewards = seen[1];
    long long boxedGold = 0;
    int drops = 0;
    for (const std::string& wave : qfn::StrUtils::split(entry.at("enemy_drop_data").asString(), "_")) {
        for (const std::string& drop : qfn::StrUtils::split(wave, ",")) {
            if (drop.empty() || drop == "0") continue;
            ++drops;
            boxedGold += goldOf(drop);
        }
    }
    EXPECT_EQ(rewards.countBelow("reward_frame1", "FlashRewardBox"), drops);
    if (rewards.countBelow("reward_frame2/speed", "FlashRewardBox") > 0) boxedGold += goldOf(entry.at("speed_reward").asString());
    if (rewards.countBelow("reward_frame2/continue", "FlashRewardBox") > 0) {
        boxedGold += goldOf(entry.at("no_continue_reward").asString());
    }
    const long long counted = std::atoll(qfn::StrUtils::replaceAll(rankUp.textAt("base_frame/game_money"), ",", "").c_str());
    EXPECT_GT(counted, 0);
    EXPECT_EQ(data.at("game_money").asInt() - dataBefore.at("game_money").asInt(), counted + boxedGold);

    // The stage map's header: the stored gold, stones, action points (the quest's paid) and level.
    const Sighting& map = seen[2];
    EXPECT_EQ(map.text("game_money_num"), grouped(data.at("game_money").asInt()));
    EXPECT_EQ(map.text("stone_num"), grouped(data.at("real_money_point").asInt()));
    EXPECT_EQ(map.text("actpt_num"), std::to_string(status.at("actpt").asInt()));
    EXPECT_LT(status.at("actpt").asInt(), status.at("actpt_max").asInt()) << "the entry paid its points";
    EXPECT_TRUE(map.shows("text=\"" + std::to_string(lv) + "\"")) << "the level in the header";
}

}  // namespace

#endif
