#include "RewardEndpoints.h"

#include <ctime>
#include <map>
#include <tuple>
#include <vector>

#include "AccountStore.h"
#include "RowJson.h"

namespace {

using RowJson::compact;
using RowJson::intOf;
using RowJson::set;

constexpr int kCodeBadRequest = 91;

bool boolOf(const rapidjson::Value& object, const char* key) {
    return object.IsObject() && object.HasMember(key) && object[key].IsBool() && object[key].GetBool();
}

std::string textOf(const rapidjson::Value& object, const char* key) {
    if (!object.IsObject() || !object.HasMember(key) || !object[key].IsString()) return "";
    return object[key].GetString();
}

// "2037-12-31 00:00:00" as local Unix time; -1 for anything else.
long dateOf(const std::string& text) {
    std::tm tm{};
    if (sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &tm.tm_year, &tm.tm_mon, &tm.tm_mday, &tm.tm_hour, &tm.tm_min,
               &tm.tm_sec) != 6) {
        return -1;
    }
    tm.tm_year -= 1900;
    tm.tm_mon -= 1;
    tm.tm_isdst = -1;
    return static_cast<long>(std::mktime(&tm));
}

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

RewardEndpoints::RewardEndpoints(AccountStore& accounts) : accounts_(accounts) {}

std::optional<std::string> RewardEndpoints::answer(const std::string& path, const rapidjson::Document& params,
                                                   const std::string& uuid, int& code) {
    const bool isReceive = path == kReceivePath;
    const bool isHistory = path == kHistoryPath;
    const bool isGet = path == kMissionGetPath;
    const bool isNormal = path == kCompleteNormalPath;
    const bool isDaily = path == kCompleteDailyPath;
    if (!isReceive && !isHistory && !isGet && !isNormal && !isDaily) return std::nullopt;
    std::optional<AccountStore::Account> account = accounts_.accountFor(uuid);
    if (!account) return std::nullopt;
    if (isReceive) return receive(account->ownId, params);
    if (isHistory) return history(account->ownId);
    if (isGet) {
        std::vector<std::string> rows = accounts_.rows(account->ownId, kMissionTable);
        if (rows.empty()) return std::nullopt;
        return rows.front();
    }
    return complete(account->ownId, params, isDaily, code);
}

std::optional<std::string> RewardEndpoints::receive(int ownId, const rapidjson::Document& params) {
    if (accounts_.rows(ownId, kPresentTable).empty()) return std::nullopt;
    const bool one = params.IsObject() && params.HasMember("present_unique_id");
    const int wanted = one ? intOf(params, "present_unique_id") : 0;
    const long now = static_cast<long>(std::time(nullptr));
    rapidjson::Document reply;
    reply.SetObject();
    rapidjson::Value deleted(rapidjson::kArrayType);
    rapidjson::Value sources(rapidjson::kArrayType);
    std::vector<std::string> receipts;
    long gold = 0;
    long stones = 0;
    // Items (kind 8) and materials (kind 7) by id: the counts received.
    std::map<int, long> items;
    std::map<int, long> materials;
    accounts_.editRows(ownId, kPresentTable, [&](std::vector<std::string>& rows) {
        std::vector<std::string> kept;
        for (const std::string& text : rows) {
            rapidjson::Document row;
            row.Parse(text.c_str());
            const bool due = !row.HasParseError() && row.IsObject() && (!one || intOf(row, "u_id") == wanted) &&
                             dateOf(textOf(row, "end_date")) > now;
            if (!due) {
                kept.push_back(text);
                continue;
            }
            deleted.PushBack(intOf(row, "u_id"), reply.GetAllocator());
            const std::string reward = rewardOf(row);
            sources.PushBack(rapidjson::Value(reward.c_str(), reply.GetAllocator()), reply.GetAllocator());
            if (intOf(row, "kind") == 0) gold += intOf(row, "value1");
            if (intOf(row, "kind") == 1) stones += intOf(row, "value1");
            if (intOf(row, "kind") == 8) items[intOf(row, "value1")] += intOf(row, "value2");
            if (intOf(row, "kind") == 7) materials[intOf(row, "value1")] += intOf(row, "value2");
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
    // An account without the history table keeps no receipts.
    accounts_.editRows(ownId, kHistoryTable, [&receipts](std::vector<std::string>& rows) {
        rows.insert(rows.end(), receipts.begin(), receipts.end());
        return true;
    });
    rapidjson::Value updates(rapidjson::kObjectType);
    if (gold || stones) {
        accounts_.editRows(ownId, "user_data", [&](std::vector<std::string>& rows) {
            if (rows.empty()) return false;
            rapidjson::Document record;
            record.Parse(rows.front().c_str());
            if (record.HasParseError() || !record.IsObject()) return false;
            set(record, record, "game_money", rapidjson::Value(static_cast<int64_t>(intOf(record, "game_money") + gold)));
            set(record, record, "real_money_point",
                rapidjson::Value(static_cast<int64_t>(intOf(record, "real_money_point") + stones)));
            rows.front() = compact(record);
            set(reply, updates, "data", rapidjson::Value(record, reply.GetAllocator()));
            return true;
        });
    }
    for (const auto& [table, key, counts] : {std::tuple{"user_item", "item_id", &items},
                                             std::tuple{"user_material", "material_id", &materials}}) {
        if (counts->empty()) continue;
        accounts_.editRows(ownId, table, [&, key = key, counts = counts](std::vector<std::string>& rows) {
            std::map<int, long> left = *counts;
            for (std::string& text : rows) {
                rapidjson::Document row = RowJson::parsed(text);
                auto it = left.find(intOf(row, key));
                if (it == left.end()) continue;
                RowJson::setNumber(row, "num", RowJson::numberOf(row, "num") + it->second);
                text = compact(row);
                left.erase(it);
            }
            for (const auto& [id, count] : left) {
                rapidjson::Document row;
                row.SetObject();
                RowJson::setNumber(row, "own_id", ownId);
                RowJson::setNumber(row, key, id);
                RowJson::setNumber(row, "num", count);
                RowJson::setMember(row, "last_insert_date", rapidjson::Value(RowJson::now().c_str(), row.GetAllocator()));
                rows.push_back(compact(row));
            }
            return true;
        });
    }
    set(reply, reply, "deleted_present_ids", std::move(deleted));
    set(reply, reply, "user_updates", std::move(updates));
    set(reply, reply, "result_view_sources", std::move(sources));
    set(reply, reply, "is_skipped", rapidjson::Value(false));
    return compact(reply);
}

std::optional<std::string> RewardEndpoints::history(int ownId) {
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

std::optional<std::string> RewardEndpoints::complete(int ownId, const rapidjson::Document& params, bool daily,
                                                     int& code) {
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
    if (!claimed) {
        code = kCodeBadRequest;
        return std::nullopt;
    }
    return compact(reply);
}
