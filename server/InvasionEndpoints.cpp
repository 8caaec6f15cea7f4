/*
 * Keeps each invasion as one stored row per stage and takes it through entry, withdrawal and
 * collection. Entry checks the stage against the master tables and the members against the
 * account's rows before it writes; the other two need the row that entry wrote. The same rows tell
 * which characters are away, so removing one frees its members. Progress starts here at 0 and is
 * compared here, but not raised here.
 */
#include "InvasionEndpoints.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "AccountStore.h"
#include "ApiRequest.h"
#include "Fixtures.h"
#include "RouteTable.h"
#include "RowJson.h"

namespace {

using RowJson::compact;
using RowJson::numberOf;
using RowJson::parsed;
using RowJson::setNumber;

// Both the request's keys and the row's columns are built from this count, as "id1" to "id5".
constexpr int kSlots = 5;
constexpr long long kStateClear = 3;

}  // namespace

InvasionEndpoints::InvasionEndpoints(std::string dataDir, AccountStore& accounts)
    : dataDir_(std::move(dataDir)), accounts_(accounts) {}

// Fills both maps from the master tables. Lists of quests are split at colons: a stage with
// "12:13" gets first quest 12, and one with an empty list gets 0, which collect takes as no quest.
void InvasionEndpoints::loadMasters() {
    const std::filesystem::path masters = std::filesystem::path(dataDir_) / "tables" / "master";
    for (auto& [id, row] : RowJson::keyedRows(Fixtures::readFile((masters / "stage_master.json").string()), "stage_id")) {
        const std::vector<long long> quests = RowJson::numbers(RowJson::textOf(row, "quest_ids"), ':');
        stages_[id] = {numberOf(row, "invasion_num"), quests.empty() ? 0 : quests.front()};
    }
    for (auto& [id, row] : RowJson::keyedRows(Fixtures::readFile((masters / "quest_master.json").string()), "quest_id")) {
        nextQuests_[id] = RowJson::numbers(RowJson::textOf(row, "next_quest_ids"), ':');
    }
}

void InvasionEndpoints::addRoutes(RouteTable& routes) {
    routes.changes(kEntryPath, [this](const ApiRequest& r) { return entry(r); });
    routes.changes(kFailurePath, [this](const ApiRequest& r) { return withdraw(r); });
    routes.changes(kSuccessPath, [this](const ApiRequest& r) { return collect(r); });
}

// Gives the row's text, or nothing when the stage is not invaded. Entry refuses when there is one,
// which keeps the rows to one per stage; withdraw and collect refuse when there is none.
std::optional<std::string> InvasionEndpoints::rowOf(int ownId, long long stageId) {
    for (const std::string& text : accounts_.rows(ownId, kTable)) {
        if (numberOf(parsed(text), "stage_id") == stageId) return text;
    }
    return std::nullopt;
}

Answer InvasionEndpoints::entry(const ApiRequest& request) {
    // Entry and collect both need the maps, so whichever runs first loads them, and requests
    // arriving meanwhile wait. Withdraw uses neither map.
    std::call_once(loaded_, [this] { loadMasters(); });
    const int ownId = request.ownId();
    const std::optional<long long> stageId = request.number("stage_id");
    // An id that is no number becomes end(), so the next test covers it too and *stageId can be
    // read after it.
    auto stage = stageId ? stages_.find(*stageId) : stages_.end();
    if (stage == stages_.end() || stage->second.invasionNum <= 0) return Answer::refused("no such invasion stage");
    if (rowOf(ownId, *stageId)) return Answer::refused("the stage is invaded already");
    // Empty slots put 0 in this set as well, which does no harm because a 0 in the request is
    // skipped before the lookup.
    std::set<long long> away;
    for (const std::string& text : accounts_.rows(ownId, kTable)) {
        rapidjson::Document row = parsed(text);
        for (int i = 1; i <= kSlots; ++i) away.insert(numberOf(row, ("id" + std::to_string(i)).c_str()));
    }
    std::set<long long> owned;
    for (const std::string& text : accounts_.rows(ownId, "user_character")) owned.insert(numberOf(parsed(text), "u_id"));
    // An empty slot keeps its place: id1 = 7 and id3 = 9 are stored as 7, 0, 9, 0, 0.
    long long members[kSlots] = {};
    std::set<long long> chosen;
    for (int i = 0; i < kSlots; ++i) {
        const std::string key = "id" + std::to_string(i + 1);
        const long long uId = request.number(key.c_str()).value_or(0);
        if (uId == 0) continue;
        // The insert fails for an id chosen before, so 7 in both id1 and id3 is refused at the
        // third slot. Nothing has been written yet.
        if (!owned.count(uId) || away.count(uId) || !chosen.insert(uId).second) {
            return Answer::refused("a member is not the account's, away already, or chosen twice");
        }
        members[i] = uId;
    }
    if (chosen.empty()) return Answer::refused("no member");
    rapidjson::Document row(rapidjson::kObjectType);
    setNumber(row, "own_id", ownId);
    setNumber(row, "stage_id", *stageId);
    setNumber(row, "progress", 0);
    for (int i = 0; i < kSlots; ++i) setNumber(row, ("id" + std::to_string(i + 1)).c_str(), members[i]);
    accounts_.editRows(ownId, kTable, [&](std::vector<std::string>& rows) {
        rows.push_back(compact(row));
        return true;
    }, true);
    return Answer::result("{\"invasion\":" + accounts_.numberedRows(ownId, kTable) + "}");
}

Answer InvasionEndpoints::withdraw(const ApiRequest& request) {
    const int ownId = request.ownId();
    const std::optional<long long> stageId = request.number("stage_id");
    if (!stageId || !rowOf(ownId, *stageId)) return Answer::refused("the stage is not invaded");
    accounts_.editRows(ownId, kTable, [&](std::vector<std::string>& rows) {
        std::erase_if(rows, [&](const std::string& text) { return numberOf(parsed(text), "stage_id") == *stageId; });
        return true;
    });
    return Answer::result("{\"invasion\":" + accounts_.numberedRows(ownId, kTable) + "}");
}

Answer InvasionEndpoints::collect(const ApiRequest& request) {
    std::call_once(loaded_, [this] { loadMasters(); });
    const int ownId = request.ownId();
    const std::optional<long long> stageId = request.number("stage_id");
    const std::optional<std::string> found = stageId ? rowOf(ownId, *stageId) : std::nullopt;
    auto stage = stageId ? stages_.find(*stageId) : stages_.end();
    if (!found || stage == stages_.end()) return Answer::refused("the stage is not invaded");
    // Progress equal to the stage's number is enough: with 3 asked, 2 is refused and 3 is
    // collected.
    if (numberOf(parsed(*found), "progress") < stage->second.invasionNum) return Answer::refused("the invasion is not finished");
    accounts_.editRows(ownId, kTable, [&](std::vector<std::string>& rows) {
        std::erase_if(rows, [&](const std::string& text) { return numberOf(parsed(text), "stage_id") == *stageId; });
        return true;
    });
    // The invaded stage's quest is won, and what it opens opens.
    const long long questId = stage->second.firstQuest;
    // Quest 0, from a stage without quests, makes this edit return false instead of true.
    accounts_.editRows(ownId, "user_quest", [&](std::vector<std::string>& texts) {
        RowJson::Rows rows(texts);
        rapidjson::Document* cleared = nullptr;
        for (auto& row : rows.list) {
            if (numberOf(row, "quest_id") == questId) cleared = &row;
        }
        if (!cleared) {
            RowJson::openedQuest(rows.list.emplace_back(), ownId, questId);
            cleared = &rows.list.back();
        }
        // The cleared row is written before the loop below adds rows, and the pointer is not used
        // after that, since adding may move them.
        setNumber(*cleared, "state", kStateClear);
        setNumber(*cleared, "clear_cnt", numberOf(*cleared, "clear_cnt") + 1);
        // A next quest the account already has is left as it is, so winning again does not reset
        // its state or count. With next quests 15 and 16 and a row for 15, a row for 16 alone is
        // added.
        for (long long next : nextQuests_[questId]) {
            const bool known = std::any_of(rows.list.begin(), rows.list.end(),
                                           [next](const rapidjson::Document& row) { return numberOf(row, "quest_id") == next; });
            if (next != 0 && !known) RowJson::openedQuest(rows.list.emplace_back(), ownId, next);
        }
        texts = rows.texts();
        return questId != 0;
    });
    return Answer::result("{\"invasion\":" + accounts_.numberedRows(ownId, kTable) +
                          ",\"quest\":" + accounts_.numberedRows(ownId, "user_quest") + "}");
}
