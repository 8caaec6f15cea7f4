#include "RewardEndpoints.h"

#include <ctime>
#include <vector>

#include "AccountStore.h"
#include "RewardGiver.h"
#include "ServerClock.h"
#include "ApiRequest.h"
#include "RouteTable.h"
#include "RowJson.h"

namespace {

using RowJson::compact;
using RowJson::intOf;
using RowJson::set;

using RowJson::textOf;

bool boolOf(const rapidjson::Value& object, const char* key) { return RowJson::boolOf(object, key, false); }

// The reward string of a present: kind, id and count as the game reads them.
std::string rewardOf(const rapidjson::Value& row) {
    const int kind = intOf(row, "kind");
    const int value1 = intOf(row, "value1");
    const int value2 = intOf(row, "value2");
    switch (kind) {
        case 0: case 1: case 3: case 4:
            return std::to_string(kind) + ":" + std::to_string(value1);
        case 2: case 7: case 8: case 10:
            return std::to_string(kind) + ":" + std::to_string(value1) + ":" + std::to_string(value2);
        default:
            return std::to_string(kind) + ":" + std::to_string(value1) + ":1";
    }
}

}  // namespace

RewardEndpoints::RewardEndpoints(AccountStore& accounts, RewardGiver& giver) : accounts_(accounts), giver_(giver) {}

void RewardEndpoints::addRoutes(RouteTable& routes) {
    routes.changes(kReceivePath, [this](const ApiRequest& r) { return Answer::result(receive(r.ownId(), r.params())); });
    routes.reads(kHistoryPath, [this](const ApiRequest& r) { return Answer::result(history(r.ownId())); });
    routes.reads(kMissionGetPath, [this](const ApiRequest& r) {
        std::vector<std::string> rows = accounts_.rows(r.ownId(), kMissionTable);
        return Answer::result(rows.empty() ? std::string("{\"normal\":[]}") : rows.front());
    });
    for (const char* path : {kCompleteNormalPath, kCompleteDailyPath}) {
        routes.changes(path, [this, daily = path == std::string(kCompleteDailyPath)](const ApiRequest& r) {
            return Answer::orRefused(complete(r.ownId(), r.params(), daily), "the mission is not open or not reached");
        });
    }
}

std::string RewardEndpoints::receive(int ownId, const rapidjson::Document& params) {
    const bool one = params.IsObject() && params.HasMember("present_unique_id");
    const int wanted = one ? intOf(params, "present_unique_id") : 0;
    const long long now = ServerClock::shared().now();
    rapidjson::Document reply;
    reply.SetObject();
    rapidjson::Value deleted(rapidjson::kArrayType);
    rapidjson::Value sources(rapidjson::kArrayType);
    std::vector<std::string> receipts;
    std::vector<std::string> rewards;
    accounts_.editRows(ownId, kPresentTable, [&](std::vector<std::string>& rows) {
        std::vector<std::string> kept;
        for (const std::string& text : rows) {
            rapidjson::Document row;
            row.Parse(text.c_str());
            const bool due = !row.HasParseError() && row.IsObject() && (!one || intOf(row, "u_id") == wanted) &&
                             ServerClock::dateOf(textOf(row, "end_date")) > now;
            if (!due) {
                kept.push_back(text);
                continue;
            }
            deleted.PushBack(intOf(row, "u_id"), reply.GetAllocator());
            const std::string reward = rewardOf(row);
            sources.PushBack(rapidjson::Value(reward.c_str(), reply.GetAllocator()), reply.GetAllocator());
            rewards.push_back(reward);
            rapidjson::Document receipt;
            receipt.SetObject();
            for (const char* key : {"kind", "value1", "value2"}) set(receipt, receipt, key, rapidjson::Value(intOf(row, key)));
            set(receipt, receipt, "comment", rapidjson::Value(textOf(row, "comment").c_str(), receipt.GetAllocator()));
            set(receipt, receipt, "insert_date", rapidjson::Value(static_cast<int64_t>(now)));
            receipts.push_back(compact(receipt));
        }
        if (kept.size() == rows.size()) return false;
        rows = std::move(kept);
        return true;
    });
    if (deleted.Empty()) {
        rapidjson::Value failure(rapidjson::kObjectType);
        set(reply, failure, "message",
            rapidjson::Value(one ? "このプレゼントは受け取れません。" : "受け取れるプレゼントがありません。",
                             reply.GetAllocator()));
        set(reply, reply, "failure", std::move(failure));
        return compact(reply);
    }
    const RewardGiver::Given given = giver_.give(ownId, rewards);
    // An account without the history table keeps no receipts.
    accounts_.editRows(ownId, kHistoryTable, [&receipts](std::vector<std::string>& rows) {
        rows.insert(rows.end(), receipts.begin(), receipts.end());
        return true;
    });
    rapidjson::Value updates(rapidjson::kObjectType);
    const std::vector<std::string> record = accounts_.rows(ownId, "user_data");
    if (given.balances && !record.empty()) {
        set(reply, updates, "data", rapidjson::Value(RowJson::parsed(record.front()), reply.GetAllocator()));
    }
    for (const auto& [key, table] : given.tables) {
        set(reply, updates, key.c_str(), rapidjson::Value(RowJson::parsed(table), reply.GetAllocator()));
    }
    set(reply, reply, "deleted_present_ids", std::move(deleted));
    set(reply, reply, "user_updates", std::move(updates));
    set(reply, reply, "result_view_sources", std::move(sources));
    set(reply, reply, "is_skipped", rapidjson::Value(false));
    return compact(reply);
}

std::string RewardEndpoints::history(int ownId) {
    std::vector<std::string> rows = accounts_.rows(ownId, kHistoryTable);
    rapidjson::Document reply;
    reply.SetObject();
    int n = 0;
    for (const std::string& text : rows) {
        rapidjson::Document row;
        row.Parse(text.c_str());
        if (row.HasParseError() || !row.IsObject()) continue;
        const std::string key = std::to_string(++n);
        set(reply, reply, key.c_str(), rapidjson::Value(row, reply.GetAllocator()));
    }
    return compact(reply);
}

std::optional<std::string> RewardEndpoints::complete(int ownId, const rapidjson::Document& params, bool daily) {
    if (accounts_.rows(ownId, kMissionTable).empty()) return std::nullopt;
    const int id = intOf(params, "mission_id");
    rapidjson::Document reply;
    reply.SetObject();
    bool claimed = false;
    accounts_.editRows(ownId, kMissionTable, [&](std::vector<std::string>& rows) {
        rapidjson::Document record;
        record.Parse(rows.front().c_str());
        if (record.HasParseError() || !record.IsObject() || !record.HasMember("normal") || !record["normal"].IsArray()) {
            return false;
        }
        for (rapidjson::Value& row : record["normal"].GetArray()) {
            if (intOf(row, "mission_id") != id || boolOf(row, "is_daily") != daily || boolOf(row, "is_received")) continue;
            if (intOf(row, "now_count") < intOf(row, "clear_count")) return false;
            set(reply, reply, "rewards", rapidjson::Value(textOf(row, "rewards").c_str(), reply.GetAllocator()));
            if (!daily && row.HasMember("steps") && row["steps"].IsArray() && !row["steps"].Empty()) {
                rapidjson::Value step(row["steps"][0], record.GetAllocator());
                row["steps"].Erase(row["steps"].Begin());
                for (const char* key : {"category", "name", "rewards", "now_count", "clear_count"}) {
                    if (step.HasMember(key)) set(record, row, key, rapidjson::Value(step[key], record.GetAllocator()));
                }
                rapidjson::Value next(rapidjson::kObjectType);
                for (const char* key : {"mission_id", "category", "name", "rewards", "now_count", "clear_count"}) {
                    if (row.HasMember(key)) set(reply, next, key, rapidjson::Value(row[key], reply.GetAllocator()));
                }
                set(reply, reply, "next", std::move(next));
            } else {
                set(record, row, "is_received", rapidjson::Value(true));
                set(reply, reply, "mission_id", rapidjson::Value(id));
                set(reply, reply, "is_daily", rapidjson::Value(daily));
            }
            claimed = true;
            rows.front() = compact(record);
            return true;
        }
        return false;
    });
    if (!claimed) return std::nullopt;
    return compact(reply);
}
