/*
 * Turns a table of request failures into matching halves of a walk: the replies the server gives
 * and the input lines that answer each popup. The trees printed on the way are then checked fault
 * by fault, and the store left behind is compared with that of a walk nothing failed. Both halves
 * come from the same fault list, so its order ties reply, popup and tree together. Clean walks are
 * kept for the whole process, while the device path, settings file and server belong to the
 * fixture and change as a walk is prepared.
 */
#include "FaultTable.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#if defined(MIVY_GAME_BINARY) && defined(MIVY_WALKS_DIR)

namespace walks {

namespace {

// The popups a failed request can raise.
const char* const kErrorPopups[] = {"HttpConnectErrorPopUp", "UpdatePopup",       "MaintenancePopup",
                                    "BanPopup",              "UnexpectedErrorPopup", "HttpRequestRetryPopup",
                                    "ErrorMessagePopup",     "ResourceReDownloadPopup", "DataManagerRetryPopup"};

// How many popups of a class (or a name) a tree shows open: shown, with their mask over the screen (a popup
// closing has let its mask go, and is gone from sight soon after).
int openOf(const Sighting& seen, const std::string& className) {
    // The depth of a node is its count of leading spaces; a blank line gives npos.
    auto depthOf = [](const std::string& line) { return line.find_first_not_of(' '); };
    int count = 0;
    for (size_t i = 0; i < seen.nodes.size(); ++i) {
        const std::string& node = seen.nodes[i];
        const size_t at = depthOf(node);
        if (at == std::string::npos) continue;
        // The class must open the line and end in a space, so BanPopup does not match a longer
        // class name that begins the same way. A name attribute may stand anywhere in the line.
        const bool named = node.compare(at, className.size() + 1, className + " ") == 0 ||
                           node.find(" name=\"" + className + "\" ") != std::string::npos;
        if (!named || node.find("visible=true") == std::string::npos) {
            continue;
        }
        // The nodes below the popup follow it until a line as shallow as itself. A child sits two
        // spaces deeper, and only a direct child's mask counts, so the mask of a popup nested
        // further down is not taken for this one's.
        for (size_t j = i + 1; j < seen.nodes.size() && depthOf(seen.nodes[j]) > at; ++j) {
            if (depthOf(seen.nodes[j]) == at + 2 && seen.nodes[j].find("name=\"popup_mask_node\"") != std::string::npos &&
                seen.nodes[j].find("visible=true") != std::string::npos) {
                ++count;
                break;
            }
        }
    }
    return count;
}

}  // namespace

void FaultTable::SetUp() {
    WalkTest::SetUp();
    // A fatal assertion in the base SetUp returns from that function only, so without this check
    // the settings would be read from a setup that never finished.
    if (HasFatalFailure()) return;
    engine::ValueMap file = qfn::JSON::decodeObjectFromFile(settingsFile);
    file["api"].asValueMap()["timeout"] = engine::Value(1);
    settingsFile = paths.writeFile("settings.json", qfn::JSON::encode(file));
}

const std::vector<FaultTable::Kind>& FaultTable::kinds() {
    // Static, so references into the table stay valid for the whole run. The retried kinds come
    // first, and the filters below keep this order.
    static const std::vector<Kind> all = {
        // Past the walk's one second; the server goes on with the request when the delay ends (the
        // first, so that the rest of a walk runs while it waits).
        {"a 12 s delay", R"({"delayMs": 12000})", "HttpConnectErrorPopUp", "button_retry"},
        {"http 500", R"({"http": 500})", "HttpConnectErrorPopUp", "button_retry"},
        {"an empty 200", R"({"empty": true})", "HttpConnectErrorPopUp", "button_retry"},
        {"cut before the server", R"({"cut": "before"})", "HttpConnectErrorPopUp", "button_retry"},
        {"cut after the server answered", R"({"cut": "after"})", "HttpConnectErrorPopUp", "button_retry"},
        {"cut halfway through the reply", R"({"cut": "halfway"})", "HttpConnectErrorPopUp", "button_retry"},
        // Held until a gate nobody opens: the server lets it go when the test resets or stops it.
        {"a black hole", R"({"holdUntil": "never"})", "HttpConnectErrorPopUp", "button_retry"},
        {"code 5", R"({"code": 5})", "UpdatePopup", "button_title"},
        {"code 6", R"({"code": 6, "message": "メンテナンス中です"})", "MaintenancePopup", "TitleBtn"},
        {"code 8", R"({"code": 8})", "BanPopup", "button_title"},
        {"code 90", R"({"code": 90})", "UnexpectedErrorPopup", "button_title"},
        {"code 91", R"({"code": 91})", "UnexpectedErrorPopup", "button_title"},
        {"a bad signature", R"({"badSignature": true})", "UnexpectedErrorPopup", "button_title"},
        {"a body that is no envelope", R"({"raw": "<html>busy</html>"})", "UnexpectedErrorPopup", "button_title"},
    };
    return all;
}

std::vector<FaultTable::Kind> FaultTable::retriedKinds() {
    std::vector<Kind> out;
    for (const Kind& k : kinds()) {
        if (k.retried()) out.push_back(k);
    }
    return out;
}

std::vector<FaultTable::Kind> FaultTable::answeredByTitleKinds() {
    std::vector<Kind> out;
    for (const Kind& k : kinds()) {
        if (!k.retried()) out.push_back(k);
    }
    return out;
}

const FaultTable::Kind& FaultTable::kind(const std::string& name) {
    for (const Kind& k : kinds()) {
        if (k.name == name) return k;
    }
    // Marks the test failed without stopping it; the first kind is returned because the reference
    // has to name something.
    ADD_FAILURE() << "no kind of failure named " << name;
    return kinds().front();
}

std::vector<FaultTable::Fault> FaultTable::everyRetriedFault() {
    std::vector<Fault> out;
    // Timings turn faster than kinds, so that neighbours differ in both.
    for (const Kind& k : retriedKinds()) {
        // Seven retried kinds at three timings make 21 faults: the delay at 15, 150 and 300
        // frames, then http 500 at the same three, and so on.
        for (int timing : kAnswerTimings) out.push_back({k, timing});
    }
    return out;
}

std::vector<FaultTable::Fault> FaultTable::eachKindOnce(const std::vector<Kind>& kinds, size_t row) {
    std::vector<Fault> out;
    for (size_t k = 0; k < kinds.size(); ++k) {
        if (fullTable()) {
            for (int timing : kAnswerTimings) out.push_back({kinds[k], timing});
        } else {
            // Each row shifts the timings by one: row 0 gives the kinds 15, 150, 300, 15 and so
            // on, row 1 starts at 150. Any three successive rows thus give a kind all three
            // timings, at a third of the full table's cost.
            out.push_back({kinds[k], kAnswerTimings[(row + k) % kAnswerTimings.size()]});
        }
    }
    return out;
}

bool FaultTable::fullTable() {
    const char* table = std::getenv("MIVY_FAULT_TABLE");
    // An unset variable is null and must be ruled out before the string is built. Only the exact
    // word "full" counts.
    return table && std::string(table) == "full";
}

std::string FaultTable::replies(int passed, const std::vector<Fault>& faults) {
    std::string out = "[";
    for (int i = 0; i < passed; ++i) out += i == 0 ? "{}" : ", {}";
    // A size above 1 means something already follows the bracket, so a comma is due. Two passed
    // and one http 500 give [{}, {}, {"http": 500}]; with none passed the fault comes straight
    // after the bracket.
    for (const Fault& f : faults) out += (out.size() > 1 ? ", " : "") + f.kind.reply;
    return out + "]";
}

std::string FaultTable::answerLines(const std::vector<Fault>& faults) {
    std::string out;
    for (const Fault& f : faults) {
        // An http 500 answered at 150 becomes "wait HttpConnectErrorPopUp 900", "+150 tree", "+0
        // tap button_retry". One tree is printed per fault, before its tap, which is what
        // expectPopups counts on.
        out += "wait " + f.kind.popup + " 900\n";
        out += '+';
        out += std::to_string(f.answerAfter);
        out += " tree\n";
        out += "+0 tap " + f.kind.button + "\n";
    }
    return out;
}

void FaultTable::expectPopups(const std::vector<Sighting>& seen, size_t first, const std::vector<Fault>& faults) {
    // Guards the indexing below. More trees than faults are accepted, since a walk may print
    // others afterwards.
    ASSERT_GE(seen.size(), first + faults.size()) << "a tree for every popup";
    for (size_t i = 0; i < faults.size(); ++i) {
        const Sighting& tree = seen[first + i];
        const Kind& k = faults[i].kind;
        SCOPED_TRACE(k.name + " answered after " + std::to_string(faults[i].answerAfter) + " frames");
        EXPECT_EQ(openOf(tree, k.popup), 1) << "its popup, once";
        for (const char* popup : kErrorPopups) {
            // The popup of the kind is a std::string, so this compares the text and not the
            // pointers.
            if (popup != k.popup) {
                EXPECT_EQ(openOf(tree, popup), 0) << popup << " beside it";
            }
        }
    }
}

void FaultTable::awaitLateRequests(const std::string& path, size_t count) {
    // The gate opens before the wait, as requests held behind it could not arrive otherwise.
    EXPECT_TRUE(server.openGate("never"));
    // Longer than the table's 12 s delay. Running out of time is not reported here; the caller's
    // own comparison has to show what is missing.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (server.received(path).size() < count && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

bool FaultTable::showsAnyErrorPopup(const Sighting& seen) {
    for (const char* popup : kErrorPopups) {
        if (openOf(seen, popup) > 0) return true;
    }
    return false;
}

size_t FaultTable::CleanWalk::sentOf(const std::string& path) const {
    size_t count = 0;
    for (const std::string& one : sent) count += one == path;
    return count;
}

const FaultTable::CleanWalk& FaultTable::cleanWalk(int ownId, const std::string& script, const std::string& options) {
    // Shared by all tests of the process. A std::map keeps its elements in place, so a reference
    // handed out earlier survives later insertions.
    static std::map<std::string, CleanWalk> walked;
    const std::string key = std::to_string(ownId) + " " + script + " " + options;
    auto found = walked.find(key);
    if (found != walked.end()) return found->second;
    // The caller's device is put back at the end, so the clean walk leaves no trace in the test's
    // own launches.
    const std::string device = writable;
    freshDevice();
    CleanWalk clean;
    // Played on the server's store as it stands, so ask for the clean walk before the test changes
    // anything there.
    clean.seen = play(script, options);
    expectCleanRun();
    clean.store = storeOf(ownId);
    EXPECT_FALSE(clean.store.empty()) << "the clean walk left no account " << ownId;
    // The store, the requests and the accounts are all read before the reset below, which puts the
    // server back to its fixtures.
    for (const auto& received : server.received()) clean.sent.push_back(received.path);
    clean.accounts = accounts();
    EXPECT_TRUE(server.reset());
    writable = device;
    return walked[key] = std::move(clean);
}

std::vector<int> FaultTable::accounts() {
    std::vector<int> ids;
    sqlite3* db = openStore();
    if (!db) return ids;
    sqlite3_stmt* select = nullptr;
    // Distinct and sorted, so two lists can be compared directly. If the store does not open, the
    // list is empty.
    sqlite3_prepare_v2(db, "SELECT DISTINCT own_id FROM user_rows ORDER BY own_id", -1, &select, nullptr);
    while (sqlite3_step(select) == SQLITE_ROW) ids.push_back(sqlite3_column_int(select, 0));
    // The statement goes first: sqlite3_close refuses a connection that still has one open.
    sqlite3_finalize(select);
    sqlite3_close(db);
    return ids;
}

namespace {

// A new account's uuid is its device's, and every walk has a device of its own; its public id
// goes with the own id the store gave it, which a failed road may have spent on another. The last
// login is the time of the walk's last start, whichever day it ran.
std::map<std::string, std::string> withoutUuid(std::map<std::string, std::string> rows) {
    for (auto& [key, row] : rows) {
        for (const auto& [column, written] : {std::pair<std::string, std::string>{"\"uuid\":\"", "(the device's)"},
                                              {"\"uniqid\":\"", "(the account's)"},
                                              {"\"login_date\":\"", "(the last start's)"}}) {
            const size_t at = row.find(column);
            const size_t end = at == std::string::npos ? at : row.find('"', at + column.size());
            // Only the text between the quotes is swapped, so "uuid":"abc" becomes "uuid":"(the
            // device's)". The column itself stays, and a row that lacks it still differs from one
            // that has it.
            if (end != std::string::npos) row.replace(at + column.size(), end - at - column.size(), written);
        }
    }
    return rows;
}

std::map<std::string, std::string> withOwnId(std::map<std::string, std::string> rows, int from, int to) {
    // The opening quote is part of the pattern, which keeps columns such as friend_own_id out.
    const std::string was = "\"own_id\":" + std::to_string(from), is = "\"own_id\":" + std::to_string(to);
    for (auto& [key, row] : rows) {
        // The search resumes behind the text just written; otherwise an id whose replacement
        // begins with it, such as 7 becoming 71, would be found again forever.
        for (size_t at = row.find(was); at != std::string::npos; at = row.find(was, at + is.size())) {
            row.replace(at, was.size(), is);
        }
    }
    return rows;
}

}  // namespace

void FaultTable::expectCleanStore(int ownId, const CleanWalk& clean) {
    expectSameStore(withoutUuid(storeOf(ownId)), withoutUuid(clean.store));
    // The rows compared above belong to one account; this catches an extra account that a repeated
    // request created.
    EXPECT_EQ(accounts(), clean.accounts) << "the accounts the store keeps";
}

void FaultTable::expectCleanAccount(int ownId, const CleanWalk& clean, int cleanOwnId) {
    // Only the failed walk's rows are renumbered, to the id the clean walk's account got. The
    // account lists are not compared here, as the ids may differ.
    expectSameStore(withOwnId(withoutUuid(storeOf(ownId)), ownId, cleanOwnId), withoutUuid(clean.store));
}

// The counter only rises, so no two calls in one test give the same directory.
void FaultTable::freshDevice() { writable = paths.root() + "device-" + std::to_string(++devices_) + "/"; }

}  // namespace walks

#endif
