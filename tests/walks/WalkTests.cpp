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
    bool shows(const std::string& what) const {
        for (const std::string& node : nodes) {
            if (node.find(what) != std::string::npos && node.find("visible=true") != std::string::npos) return true;
        }
        return false;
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

// The start's first request failing before the title stands: the popup is there to answer.
TEST_F(Walk, TheTitlesDateFailingOnceShowsItsPopupAndTheRetryLeadsToTheTitle) {
    ASSERT_TRUE(server.script("/mainte/get_mainte_last_date.php", R"([{"http": 500}])"));
    const std::vector<Sighting> seen = play("title-date-fault.txt", "--account new --screen title");
    EXPECT_EQ(exitCode, 0) << errors.substr(0, 3000);
    ASSERT_EQ(seen.size(), 1u) << errors.substr(0, 3000);
    EXPECT_EQ(seen[0].screen(), "TitleScene");
    EXPECT_FALSE(seen[0].shows("HttpConnectErrorPopUp")) << "answered, the popup is gone";
    EXPECT_EQ(server.received("/mainte/get_mainte_last_date.php").size(), 2u) << "the failed request and its retry";
}

}  // namespace

#endif
