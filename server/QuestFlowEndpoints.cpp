/*
 * Opens the first quest of each character-quest stage that the player's characters give a right
 * to, then answers the account's quest table. The way there runs over the master tables: from
 * owned characters to their root ids, from those to stages, and from a stage to the first quest it
 * lists. Only then are the quest rows edited, and the reply is read afterwards so that it holds
 * the new ones.
 */
#include "QuestFlowEndpoints.h"

#include <cstdlib>
#include <map>
#include <set>
#include <vector>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "AccountStore.h"
#include "ApiRequest.h"
#include "RouteTable.h"
#include "RowJson.h"
#include "TableFixtures.h"

namespace {

using RowJson::compact;
using RowJson::numberOf;
using RowJson::textOf;

// A master table's rows keyed by a field.
std::map<long long, rapidjson::Document> masterRows(const TableFixtures& tables, const std::string& name,
                                                    const char* key) {
    // A table that is not there is read as an empty object instead of failing the request.
    return RowJson::keyedRows(tables.tableJson("master", name).value_or("{}"), key);
}

// The first number of a ":" list; 0 when there is none.
long long firstOf(const std::string& list) {
    const std::vector<long long> numbers = RowJson::numbers(list, ':');
    return numbers.empty() ? 0 : numbers.front();
}

}  // namespace

QuestFlowEndpoints::QuestFlowEndpoints(AccountStore& accounts, const TableFixtures& tables)
    : accounts_(accounts), tables_(tables) {}

// The handler captures this, so this object must live as long as the routes are used.
void QuestFlowEndpoints::addRoutes(RouteTable& routes) {
    routes.changes(kCharacterQuestInsertPath,
                   [this](const ApiRequest& r) { return Answer::result(insertCharacterQuests(r.ownId())); });
}

std::string QuestFlowEndpoints::insertCharacterQuests(int ownId) {
    auto characters = masterRows(tables_, "character_master", "character_id");
    // A set, because several owned characters can share one root id, and each root has to be
    // looked up once only.
    std::set<long long> roots;
    for (const std::string& text : accounts_.rows(ownId, "user_character")) {
        rapidjson::Document row;
        row.Parse(text.c_str());
        if (row.HasParseError()) continue;
        auto master = characters.find(numberOf(row, "character_id"));
        if (master != characters.end()) roots.insert(numberOf(master->second, "character_root_id"));
    }
    auto stages = masterRows(tables_, "stage_master", "stage_id");
    std::vector<long long> firstQuests;
    for (auto& [root, row] : masterRows(tables_, "character_quest_master", "character_root_id")) {
        if (!roots.count(root)) continue;
        const long long stageId = numberOf(row, "stage_id");
        // The count check keeps stages[stageId] from adding an empty document for an unknown
        // stage. A stage listing "301:302:303" gives 301; an unknown stage gives 0, which the next
        // line drops.
        const long long questId = stages.count(stageId) ? firstOf(textOf(stages[stageId], "quest_ids")) : 0;
        if (questId > 0) firstQuests.push_back(questId);
    }
    accounts_.editRows(ownId, "user_quest", [&](std::vector<std::string>& texts) {
        RowJson::Rows rows(texts);
        bool added = false;
        for (long long questId : firstQuests) {
            bool present = false;
            // A quest the account has is left as it is, whatever its state, so calling this again
            // does not reset progress. The rows are searched anew for each quest, including those
            // added in this loop.
            for (const auto& row : rows.list) present = present || numberOf(row, "quest_id") == questId;
            if (present) continue;
            RowJson::openedQuest(rows.list.emplace_back(), ownId, questId);
            added = true;
        }
        texts = rows.texts();
        // False when nothing was added, so that a repeated request reports no change to the store.
        return added;
    });
    return tables(ownId, {{"quest", "user_quest"}});
}

std::string QuestFlowEndpoints::tables(int ownId, const std::vector<std::pair<std::string, std::string>>& keys) {
    rapidjson::Document out;
    out.SetObject();
    auto& alloc = out.GetAllocator();
    for (const auto& [key, table] : keys) {
        rapidjson::Value rows(rapidjson::kObjectType);
        int position = 0;
        for (const std::string& text : accounts_.rows(ownId, table)) {
            rapidjson::Document row;
            row.Parse(text.c_str());
            // Skipped before the position is raised, so the keys run "1", "2", "3" without a gap.
            if (row.HasParseError() || !row.IsObject()) continue;
            rapidjson::Value copy;
            // Copied into the reply's allocator, because row and its memory end with this turn of
            // the loop.
            copy.CopyFrom(row, alloc);
            rows.AddMember(rapidjson::Value(std::to_string(++position).c_str(), alloc), copy, alloc);
        }
        out.AddMember(rapidjson::Value(key.c_str(), alloc), rows, alloc);
    }
    return compact(out);
}
