#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Value.h"
#include "lib/JSON.h"
#include "support/EngineFixture.h"
#include "support/LocalServer.h"
#include "support/TempPaths.h"

class BaseDataTable;

namespace engine {
class Node;
}

namespace datatest {

// The master tables' batch request.
constexpr const char* kMaster = "/master/get_master_data_v2.php";

// The rows of a master table as the server's fixture holds them (its members but the stamp), so
// that a count follows the rows other issues add.
inline size_t fixtureRows(const std::string& table) {
    const std::filesystem::path file = std::filesystem::path(MIVY_SOURCE_DIR) / "server/data/tables/master" /
                                       (table + ".json");
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    const engine::ValueMap rows = qfn::JSON::decodeObjectFromString(text.str());
    return rows.size() - rows.count("update_time");
}

// Scripts the committed reply of an endpoint path ("/gacha/conf.php" reads gacha/conf.json of the
// server's data folder) for its next `times` requests: for tests of how a table takes a reply of the
// game's shape, where the server's own answer follows the account's rows (or it decides none, for
// requests no screen sends). False when the file is missing or the script is refused.
inline bool answerFromFixture(support::LocalServer& server, const std::string& path, int times = 1) {
    const std::string name = path.substr(1, path.size() - 5);
    std::ifstream file(std::filesystem::path(MIVY_SOURCE_DIR) / "server/data" / (name + ".json"));
    std::stringstream text;
    text << file.rdbuf();
    if (text.str().empty()) return false;
    std::string replies;
    for (int i = 0; i < times; ++i) replies += std::string(i ? "," : "") + "{\"result\": " + text.str() + "}";
    return server.script(path, "[" + replies + "]");
}

// The table names the loaders ask for, in the order of their batches.
std::vector<std::string> names(const std::string& list);

engine::ValueMap json(const std::string& text);

// Replaces T's singleton with a fresh one loaded from a table JSON text.
template <class T>
T* fill(const std::string& tableJson) {
    T::destroyInstance();
    T::createInstance();
    engine::ValueMap table = json(tableJson);
    T::_instance->initResponse(table);
    return T::_instance;
}

// Unix seconds of a local date text, as the tables read their dates.
long at(const std::string& date);

// A test of table rows and their questions: no table exists before or after it, and the clock
// is the real one unless the test fixes it.
class TableTest : public support::EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;
};

// A test against the shared local server: a screen for the error popups, a fresh API client,
// fresh writable folders and the build version "10".
class ServerTest : public support::EngineFixture {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Waits for the network threads until done holds (support::waitForWorkers).
    bool stepUntil(const std::function<bool()>& done);
    // Steps until the API client is idle again, or has a failed request waiting on its popup.
    bool stepUntilIdle();
    bool stepUntilFailed();
    // The parameters of a request that reached the path (the first, or the index-th).
    engine::ValueMap sent(const std::string& path, size_t index = 0) const;
    // The "list" texts of the requests that reached the path, in order.
    std::vector<std::string> lists(const std::string& path);
    // Drops every table singleton and the loaders, as a fresh start of the app would.
    static void dropEverything();
    // Loads one user table by itself from the local server; false when it did not load.
    bool loadUserTable(BaseDataTable* table);
    // Loads every master, rule and user table from the local server, as the start road does.
    void loadAllTables();
    // The popup of that name on the screen, or null.
    engine::Node* popup(const std::string& name) const;
    // Waits for the popup's buttons to arrive, taps one as the player would and lets the
    // popup's close run out; false when the popup or the button is missing.
    bool answerPopup(const std::string& name, const std::string& button);
    // Answers a server-error popup whose way out starts the game over ("button_title"), and puts
    // a fresh screen in place of the logo screen so that the test can send the next request.
    bool answerStartOverPopup(const std::string& name);

    // A fresh screen for the error popups, running in place of whatever scene runs.
    void showScreen();

    static support::LocalServer* server;
    support::TempPaths* paths = nullptr;
    engine::Node* screen = nullptr;
    std::string oldBuildVersion;
};

}  // namespace datatest
