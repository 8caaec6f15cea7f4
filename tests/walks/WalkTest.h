#pragma once

#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "../core/GameBinaryFixture.h"
#include "lib/JSON.h"
#include "lib/StrUtils.h"

#if defined(MIVY_GAME_BINARY) && defined(MIVY_WALKS_DIR)

namespace walks {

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
    // The text of a node below the first shown node of a name ("name/text": a plate's label).
    std::string textBelow(const std::string& parent, const std::string& child) const {
        const std::string parentKey = "name=\"" + parent + "\"", childKey = "name=\"" + child + "\"";
        for (size_t i = 0; i < nodes.size(); ++i) {
            if (nodes[i].find(parentKey) == std::string::npos || nodes[i].find("visible=true") == std::string::npos) continue;
            const size_t depth = nodes[i].find_first_not_of(' ');
            for (size_t j = i + 1; j < nodes.size() && nodes[j].find_first_not_of(' ') > depth; ++j) {
                const size_t at = nodes[j].find(" text=\"");
                if (nodes[j].find(childKey) != std::string::npos && at != std::string::npos) {
                    return nodes[j].substr(at + 7, nodes[j].size() - at - 8);
                }
            }
        }
        return "<no " + parent + "/" + child + ">";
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
    static int depthOf(const std::string& line) { return static_cast<int>(line.find_first_not_of(' ')) / 2; }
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

// Numbers as the screens write them, with digit grouping.
inline std::string grouped(long long value) {
    const std::string digits = std::to_string(value < 0 ? -value : value);
    std::string out = value < 0 ? "-" : "";
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

// A folder of its own for the server's account store, which the walk reads as the server left it.
struct StoreFolder {
    StoreFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "mivy-walk-XXXXXX").string();
        const char* made = mkdtemp(pattern.data());
        storeDir = made ? std::string(made) : std::string();
    }
    ~StoreFolder() {
        std::error_code ec;
        if (!storeDir.empty()) std::filesystem::remove_all(storeDir, ec);
    }
    StoreFolder(const StoreFolder&) = delete;
    StoreFolder& operator=(const StoreFolder&) = delete;

    std::string storeDir;
};

// A walk through the game binary on a fresh store of its own, played only by an input script
// beside the walks: no call into the game, only input, frames, the trees the script asks for and
// the server's store. Its screenshots land in <screenshots>/walks/.
class WalkTest : private StoreFolder, public GameBinaryTest {
protected:
    // `serverArguments`: more of the server's options ("--seed", "1"); `defaultAccount`: the
    // fixture account of requests that name none (empty: refused, as in play); `realtime`: the
    // real-time peer runs beside the server (the arena).
    explicit WalkTest(std::vector<std::string> serverArguments = {}, std::string defaultAccount = "returning",
                      bool realtime = false)
        : GameBinaryTest(support::LocalServer::Options{realtime, "", storeDir, std::move(serverArguments),
                                                       std::move(defaultAccount)}) {}

    // Plays tests/walks/<script> with the given options; the trees it printed, in order.
    std::vector<Sighting> play(const std::string& script, const std::string& options) {
        return playFile(std::string(MIVY_WALKS_DIR) + "/" + script, options);
    }
    // The same for a script anywhere (one a test writes).
    std::vector<Sighting> playFile(const std::string& script, const std::string& options) {
        const std::filesystem::path shots = std::filesystem::path(MIVY_SCREENSHOT_DIR) / "walks";
        std::filesystem::create_directories(shots);
        // The script names its screenshots relative to where the game starts.
        const std::filesystem::path here = std::filesystem::current_path();
        std::filesystem::current_path(shots);
        const std::string out = run(options + " --seed 1 --input " + script);
        std::filesystem::current_path(here);
        return sightingsOf(out);
    }
    static std::vector<Sighting> sightingsOf(const std::string& out) {
        std::vector<Sighting> seen;
        const std::string mark = "--- tree at input line ";
        for (const std::string& line : qfn::StrUtils::split(out, "\n")) {
            if (line.rfind(mark, 0) == 0) {
                seen.push_back({std::atoi(line.c_str() + mark.size()), {}});
            } else if (!seen.empty()) {
                seen.back().nodes.push_back(line);
            }
        }
        return seen;
    }

    // The server's store, to read; null (and a failure) when there is none.
    sqlite3* openStore() {
        sqlite3* db = nullptr;
        const std::string path = storeDir + "/accounts.sqlite";
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) return db;
        ADD_FAILURE() << "no store at " << path;
        sqlite3_close(db);
        return nullptr;
    }

    // The rows of one of the account's tables as the server's store keeps them.
    std::vector<engine::ValueMap> stored(int ownId, const std::string& table) {
        std::vector<engine::ValueMap> rows;
        sqlite3* db = openStore();
        if (!db) return rows;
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

    // The gold the story map's ghost messages gave since `messagesBefore` was read: the server
    // pays a message's reward (gold is "0:N" in its item format) as it takes the message out, so
    // each of them the store no longer holds has paid.
    long long ghostGoldGiven(int ownId, const std::vector<engine::ValueMap>& messagesBefore) {
        std::vector<int> kept;
        for (const engine::ValueMap& row : stored(ownId, "user_ghost_message")) kept.push_back(row.at("u_id").asInt());
        long long gold = 0;
        for (const engine::ValueMap& row : messagesBefore) {
            if (std::find(kept.begin(), kept.end(), row.at("u_id").asInt()) != kept.end()) continue;
            for (const std::string& item : qfn::StrUtils::split(row.at("item_format").asString(), ",")) {
                const std::vector<std::string> parts = qfn::StrUtils::split(item, ":");
                if (parts.size() == 2 && parts[0] == "0") gold += std::atoll(parts[1].c_str());
            }
        }
        return gold;
    }

    // A row with the times of today (when the walk ran: a recovery clock, a login) read as the
    // same, so that two walks a second apart compare.
    static std::string withoutTodaysTimes(const std::string& row) {
        const std::time_t now = std::time(nullptr);
        char today[16] = {};
        std::strftime(today, sizeof today, "%Y-%m-%d ", std::localtime(&now));
        std::string out = row;
        for (size_t at = out.find(today); at != std::string::npos; at = out.find(today, at + 1)) {
            if (at + 19 <= out.size()) out.replace(at + 11, 8, "hh:mm:ss");
        }
        return out;
    }

    // Every row the store keeps of an account, by table and place.
    std::map<std::string, std::string> storeOf(int ownId) {
        std::map<std::string, std::string> rows;
        sqlite3* db = openStore();
        if (!db) return rows;
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(db, "SELECT name, position, data FROM user_rows WHERE own_id = ?1", -1, &select, nullptr);
        sqlite3_bind_int(select, 1, ownId);
        while (sqlite3_step(select) == SQLITE_ROW) {
            const std::string key = std::string(reinterpret_cast<const char*>(sqlite3_column_text(select, 0))) + "#" +
                                    std::to_string(sqlite3_column_int(select, 1));
            rows[key] = withoutTodaysTimes(reinterpret_cast<const char*>(sqlite3_column_text(select, 2)));
        }
        sqlite3_finalize(select);
        sqlite3_close(db);
        return rows;
    }

    // Two stores row by row, naming the rows that differ.
    static void expectSameStore(const std::map<std::string, std::string>& seen,
                                const std::map<std::string, std::string>& clean) {
        for (const auto& [key, row] : clean) {
            auto it = seen.find(key);
            if (it == seen.end()) {
                ADD_FAILURE() << key << " is missing";
            } else {
                EXPECT_EQ(it->second, row) << key;
            }
        }
        for (const auto& [key, row] : seen) EXPECT_TRUE(clean.count(key)) << key << " is one too many";
    }

    // What a walk must not leave: a message of the game's own, a picture drawn as missing.
    void expectCleanRun() {
        EXPECT_EQ(exitCode, 0) << errors.substr(0, 3000);
        for (const std::string& line : gameErrors()) ADD_FAILURE() << line;
        for (const std::string& line : qfn::StrUtils::split(errors, "\n")) {
            EXPECT_EQ(line.find("image missing"), std::string::npos) << line;
            // A layout file that does not load leaves its screen empty.
            EXPECT_EQ(line.find("[error] layout:"), std::string::npos) << line;
        }
    }
};

}  // namespace walks

#endif
