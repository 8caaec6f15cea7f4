/*
 * Serves limited-time event requests by turning the period id sent by the game into an event id
 * through master tables, then reading and changing the account's rows in AccountStore. The masters
 * are loaded once, on the first request, into maps that the handlers afterwards only look things
 * up in. Rewards and exchanges take one step more, from event id to point id, because those lists
 * are keyed by point id. Changes to the player's event row go through editEventRow, which also
 * supplies a row when there is none. Replies are JSON text joined from the account's tables once
 * the event row has been edited.
 */
#include "EventEndpoints.h"

#include <filesystem>
#include <sstream>

#include "AccountStore.h"
#include "RewardGiver.h"
#include "ApiRequest.h"
#include "RouteTable.h"
#include "Fixtures.h"
#include "RowJson.h"

namespace {

// These are the values of the first field of an exchange item, and pointChange picks the table to
// credit by them. A kind outside the three still costs points but adds nothing to the reply.
constexpr int kKindGold = 0;
constexpr int kKindMaterial = 7;
constexpr int kKindItem = 8;

using RowJson::compact;
using RowJson::numberOf;
using RowJson::parsed;
using RowJson::setMember;
using RowJson::wholeNumber;

using RowJson::split;

// Text that wholeNumber cannot turn into a number becomes 0, so callers cannot tell it from a real
// 0.
long long number(const std::string& text) { return wholeNumber(text).value_or(0); }

// "index:count" pairs joined by ",".
std::map<long long, long long> counts(const std::string& record) {
    // For example "0:2,3:1" becomes {0: 2, 3: 1}. An entry that does not split into exactly two
    // parts is dropped, and when an index occurs twice the later count wins.
    std::map<long long, long long> out;
    for (const std::string& pair : split(record, ',')) {
        const std::vector<std::string> parts = split(pair, ':');
        if (parts.size() == 2) out[number(parts[0])] = number(parts[1]);
    }
    return out;
}

// Inverse of counts: {0: 2, 3: 1} is written as "0:2,3:1". The map keeps the indexes ascending,
// and an empty map gives an empty string, which is also how a new row starts.
std::string countsText(const std::map<long long, long long>& out) {
    std::string record;
    for (const auto& [index, count] : out) {
        if (!record.empty()) record += ",";
        record += std::to_string(index) + ":" + std::to_string(count);
    }
    return record;
}

// Both point counters and point_reward_index start at 0, so a fresh row has received no reward and
// can afford nothing that has a cost.
std::string newEventRow(int ownId, int eventId) {
    return "{\"own_id\":" + std::to_string(ownId) + ",\"event_id\":" + std::to_string(eventId) +
           ",\"point\":0,\"total_point\":0,\"plan\":false,\"change_item_cnt\":\"\",\"point_reward_index\":0,"
           "\"easy_clear_flg\":false,\"normal_clear_flg\":false,\"hard_clear_flg\":false,\"very_hard_clear_flg\":false,"
           "\"death_clear_flg\":false,\"all_clear_flg\":false,\"min_clear_party\":0,\"last_clear_party\":0,"
           "\"min_clear_party_cost\":0,\"last_clear_party_cost\":0}";
}

}  // namespace

EventEndpoints::EventEndpoints(std::string dataDir, AccountStore& accounts, RewardGiver& giver)
    : dataDir_(std::move(dataDir)), accounts_(accounts), giver_(giver) {}

void EventEndpoints::loadMasters() {
    namespace fs = std::filesystem;
    const fs::path master = fs::path(dataDir_) / "tables" / "master";
    // Each parsed document is kept in a local variable while its members are walked, because the
    // members refer to memory the document owns. GetObject requires the root of each master to be
    // a JSON object.
    auto rows = [&](const char* name) { return parsed(Fixtures::readFile((master / name).string())); };
    rapidjson::Document periods = rows("event_management_master.json");
    for (const auto& member : periods.GetObject()) {
        if (member.value.IsObject()) {
            periodEvents_[static_cast<int>(numberOf(member.value, "u_id"))] = static_cast<int>(numberOf(member.value, "event_id"));
        }
    }
    rapidjson::Document events = rows("event_master.json");
    for (const auto& member : events.GetObject()) {
        if (!member.value.IsObject()) continue;
        events_[static_cast<int>(numberOf(member.value, "event_id"))] = {static_cast<int>(numberOf(member.value, "point_id"))};
    }
    rapidjson::Document points = rows("event_point_master.json");
    for (const auto& member : points.GetObject()) {
        if (!member.value.IsObject()) continue;
        // Items are appended in the order they are listed, and that position is the index the game
        // sends to pointChange and the key stored in "change_item_cnt". Reordering the list would
        // attach players' stored counts to other items.
        std::vector<Exchange>& list = exchanges_[static_cast<int>(numberOf(member.value, "point_id"))];
        const std::vector<std::string> limits = split(RowJson::textOf(member.value, "change_item_cnt"), ':');
        // With "100,7:12:3_50,0:500" and limits "5:0", item 0 costs 100 points, has kind 7, id 12
        // and count 3, and can be taken 5 times. Item 1 costs 50, has kind 0 and 500 in its id
        // field, and its limit of 0 means no limit.
        for (const std::string& entry : split(RowJson::textOf(member.value, "change_item_data"), '_')) {
            const std::vector<std::string> costAndItem = split(entry, ',');
            if (costAndItem.size() < 2) continue;
            const std::vector<std::string> item = split(costAndItem[1], ':');
            Exchange exchange;
            exchange.cost = number(costAndItem[0]);
            // A missing kind becomes -1, which matches none of the kinds pointChange hands out.
            exchange.kind = item.empty() ? -1 : static_cast<int>(number(item[0]));
            exchange.id = item.size() > 1 ? number(item[1]) : 0;
            exchange.count = item.size() > 2 ? number(item[2]) : 0;
            // The limit belongs to the position this item is about to take, so it has to be read
            // before push_back makes the list longer.
            exchange.limit = list.size() < limits.size() ? number(limits[list.size()]) : 0;
            list.push_back(exchange);
        }
        // "points,reward" joined by "_": the rewards the total points reach, in order.
        std::vector<std::pair<long long, std::string>>& rewards = pointRewards_[static_cast<int>(numberOf(member.value, "point_id"))];
        for (const std::string& entry : split(RowJson::textOf(member.value, "reward_data"), '_')) {
            const size_t comma = entry.find(',');
            // The text is cut at the first comma only, so a reward that contains commas itself
            // stays whole for RewardGiver.
            if (comma != std::string::npos) rewards.emplace_back(number(entry.substr(0, comma)), entry.substr(comma + 1));
        }
    }
    rapidjson::Document missions = rows("event_mission_master.json");
    for (const auto& member : missions.GetObject()) {
        if (!member.value.IsObject()) continue;
        missionEvents_[static_cast<int>(numberOf(member.value, "mission_id"))] = static_cast<int>(numberOf(member.value, "event_id"));
    }
}

std::string EventEndpoints::table(int ownId, const std::string& name) {
    return accounts_.tableJson(ownId, name).value_or("{}");
}

// The change is made on a parsed copy of the row, and the text is written back only after it is
// accepted. When it declines, neither an existing row is altered nor a new one added.
bool EventEndpoints::editEventRow(int ownId, int eventId, const std::function<bool(rapidjson::Document&)>& change) {
    return accounts_.editRows(ownId, "user_event", [&](std::vector<std::string>& rows) {
        for (std::string& rowText : rows) {
            rapidjson::Document row = parsed(rowText);
            if (numberOf(row, "event_id") != eventId) continue;
            if (!change(row)) return false;
            rowText = compact(row);
            return true;
        }
        rapidjson::Document row = parsed(newEventRow(ownId, eventId));
        if (!change(row)) return false;
        rows.push_back(compact(row));
        return true;
    });
}

void EventEndpoints::addRoutes(RouteTable& routes) {
    routes.changes(kPointRewardPath, [this](const ApiRequest& r) {
        std::call_once(loaded_, [this] { loadMasters(); });
        const std::optional<long long> id = r.number("id");
        // A request without an id is handled like an unknown period, since both end at the end
        // iterator.
        auto period = id ? periodEvents_.find(static_cast<int>(*id)) : periodEvents_.end();
        if (period == periodEvents_.end()) return Answer::refused("no such event period");
        return Answer::result(pointRewards(r.ownId(), period->second));
    });
    // These four paths share one handler, and respond tells them apart by the request path.
    for (const char* path : {kPlansPath, kRegistDataPath, kMissionConfPath, kPointChangePath}) {
        routes.changes(path, [this](const ApiRequest& r) {
            return Answer::orRefused(respond(r), "no such event period, or an exchange the player cannot make");
        });
    }
}

std::optional<std::string> EventEndpoints::respond(const ApiRequest& request) {
    std::call_once(loaded_, [this] { loadMasters(); });
    const std::string& path = request.path();
    const rapidjson::Document& params = request.params();
    const std::optional<long long> id = request.number("id");
    auto period = id ? periodEvents_.find(static_cast<int>(*id)) : periodEvents_.end();
    if (period == periodEvents_.end()) return std::nullopt;
    const int ownId = request.ownId();
    const int eventId = period->second;
    if (path == kPointChangePath) return pointChange(ownId, eventId, params);
    if (path == kMissionConfPath) return missions(ownId, eventId);
    if (path == kPlansPath) {
        const std::optional<long long> flag = request.number("flg");
        // The flag is tested before the row is touched, so a refused value does not create a row
        // either.
        if (!flag || *flag < 0 || *flag > 1) return std::nullopt;
        editEventRow(ownId, eventId, [&](rapidjson::Document& row) {
            setMember(row, "plan", rapidjson::Value(*flag == 1));
            return true;
        });
    } else {
        // Entering an event makes the player's row of it, once.
        editEventRow(ownId, eventId, [](rapidjson::Document&) { return true; });
    }
    return "{\"event\":" + table(ownId, "user_event") + ",\"quest\":" + table(ownId, "user_quest") + "}";
}

// Marks and collects in one edit, so a mission id is handed out a single time. When nothing is
// newly cleared the edit returns false and the reply carries an empty clear_mission_ids.
std::optional<std::string> EventEndpoints::missions(int ownId, int eventId) {
    std::vector<long long> cleared;
    accounts_.editRows(ownId, "user_event_mission", [&](std::vector<std::string>& rows) {
        for (std::string& rowText : rows) {
            rapidjson::Document row = parsed(rowText);
            const long long missionId = numberOf(row, "mission_id");
            auto mission = missionEvents_.find(static_cast<int>(missionId));
            // HasMember has to come first because RapidJSON does not allow indexing a member that
            // is absent. A row without the flag, or with one that is not a bool, counts as not yet
            // reported.
            const bool reported = row.HasMember("reported") && row["reported"].IsBool() && row["reported"].GetBool();
            if (reported || mission == missionEvents_.end() || mission->second != eventId) continue;
            setMember(row, "reported", rapidjson::Value(true));
            rowText = compact(row);
            cleared.push_back(missionId);
        }
        return !cleared.empty();
    });
    std::string ids;
    // Cleared missions 12 and 15 become "0":12,"1":15, an object keyed by position rather than an
    // array.
    for (size_t i = 0; i < cleared.size(); ++i) {
        if (i) ids += ",";
        ids += "\"" + std::to_string(i) + "\":" + std::to_string(cleared[i]);
    }
    return "{\"event\":" + table(ownId, "user_event") + ",\"clear_mission_ids\":{" + ids + "}}";
}

std::string EventEndpoints::pointRewards(int ownId, int eventId) {
    auto event = events_.find(eventId);
    // The end iterator stands for an event without a reward list, and the loop below tests for it
    // before using the list.
    auto rewards = event == events_.end() ? pointRewards_.end() : pointRewards_.find(event->second.pointId);
    std::vector<std::string> due;
    editEventRow(ownId, eventId, [&](rapidjson::Document& row) {
        const long long total = numberOf(row, "total_point");
        long long index = numberOf(row, "point_reward_index");
        // With rewards at 100, 300 and 500 points, a total of 350 and index 0, the first two
        // become due and the index ends at 2. The walk stops at the first total not reached, so it
        // relies on the list being in ascending order.
        while (rewards != pointRewards_.end() && index < static_cast<long long>(rewards->second.size()) &&
               rewards->second[static_cast<size_t>(index)].first <= total) {
            due.push_back(rewards->second[static_cast<size_t>(index++)].second);
        }
        RowJson::setNumber(row, "point_reward_index", index);
        // With nothing due the edit is declined, so asking for rewards does not add an event row
        // by itself.
        return !due.empty();
    });
    // The advanced index is already stored when give runs, so a repeated request finds these
    // rewards counted as given.
    return "{\"event\":" + table(ownId, "user_event") + giver_.members(ownId, giver_.give(ownId, due)) + "}";
}

// Raises "num" in the first row with the id, or adds a row that starts at count. Holding 4 and
// adding 3 stores 7; holding none stores 3.
bool EventEndpoints::addCount(int ownId, const std::string& name, const char* idColumn, long long id, long long count) {
    return accounts_.editRows(ownId, name, [&](std::vector<std::string>& rows) {
        for (std::string& rowText : rows) {
            rapidjson::Document row = parsed(rowText);
            if (numberOf(row, idColumn) != id) continue;
            setMember(row, "num", rapidjson::Value(static_cast<int64_t>(numberOf(row, "num") + count)));
            rowText = compact(row);
            return true;
        }
        rows.push_back("{\"own_id\":" + std::to_string(ownId) + ",\"" + idColumn + "\":" + std::to_string(id) +
                       ",\"num\":" + std::to_string(count) + ",\"last_insert_date\":\"" + RowJson::now() + "\"}");
        return true;
    });
}

std::optional<std::string> EventEndpoints::pointChange(int ownId, int eventId, const rapidjson::Document& params) {
    auto event = events_.find(eventId);
    auto list = event == events_.end() ? exchanges_.end() : exchanges_.find(event->second.pointId);
    const std::optional<long long> index = RowJson::memberNumber(params, "index");
    // The index comes from the request, so its range is checked before it is used to reach into
    // the list.
    if (list == exchanges_.end() || !index || *index < 0 || *index >= static_cast<long long>(list->second.size())) {
        return std::nullopt;
    }
    const Exchange exchange = list->second[static_cast<size_t>(*index)];
    // Limit, price and payment are handled inside one edit, so the row that is checked is the row
    // that is charged. A player without a row starts with 0 points and can make only an exchange
    // that costs nothing.
    const bool paid = editEventRow(ownId, eventId, [&](rapidjson::Document& row) {
        std::map<long long, long long> taken = counts(RowJson::textOf(row, "change_item_cnt"));
        const long long points = numberOf(row, "point");
        // The count is compared before it is raised: with a limit of 3 the exchange passes at 0, 1
        // and 2 taken and is declined at 3. A limit below 1 skips the test, though the exchange is
        // still counted.
        if (exchange.limit >= 1 && taken[*index] >= exchange.limit) return false;
        if (points < exchange.cost) return false;
        taken[*index] += 1;
        setMember(row, "point", rapidjson::Value(static_cast<int64_t>(points - exchange.cost)));
        // Passing the allocator makes RapidJSON copy the text into the row. The string from
        // countsText is a temporary and would otherwise be gone before the row is written out.
        setMember(row, "change_item_cnt", rapidjson::Value(countsText(taken).c_str(), row.GetAllocator()));
        return true;
    });
    if (!paid) return std::nullopt;
    std::string given;
    if (exchange.kind == kKindGold) {
        // For gold the amount stands in the item's id field, and its count is not used.
        if (std::optional<long long> money = accounts_.adjust(ownId, "user_data", "game_money", exchange.id)) {
            given = ",\"game_money\":" + std::to_string(*money);
        }
    } else if (exchange.kind == kKindMaterial && addCount(ownId, "user_material", "material_id", exchange.id, exchange.count)) {
        given = ",\"material\":" + table(ownId, "user_material");
    } else if (exchange.kind == kKindItem && addCount(ownId, "user_item", "item_id", exchange.id, exchange.count)) {
        given = ",\"item\":" + table(ownId, "user_item");
    }
    return "{\"event\":" + table(ownId, "user_event") + given + "}";
}
