#include "ArenaEndpoints.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <tuple>
#include <vector>

#include "AccountStore.h"
#include "ApiRequest.h"
#include "RouteTable.h"
#include "RowJson.h"
#include "TableFixtures.h"

namespace {

using RowJson::compact;
using RowJson::intOf;
using RowJson::set;

// Reward kinds the arena pays.
constexpr long long kKindGold = 0;
constexpr long long kKindStone = 1;
constexpr long long kKindRing = 3;
constexpr long long kKindFriendPoint = 4;
constexpr long long kKindMaterial = 7;
constexpr long long kKindItem = 8;

using RowJson::split;
using RowJson::textOf;

}  // namespace

ArenaEndpoints::ArenaEndpoints(AccountStore& accounts, const TableFixtures& tables)
    : accounts_(accounts), tables_(tables) {}

int ArenaEndpoints::classFor(int totalPoint) const {
    int best = 1;
    int bestPoint = -1;
    for (const auto& [id, row] : RowJson::keyedRows(tables_.tableJson("master", "match_class_master").value_or("{}"),
                                                    "match_class_id")) {
        const int point = intOf(row, "lvup_point");
        if (point <= totalPoint && point >= bestPoint) {
            best = static_cast<int>(id);
            bestPoint = point;
        }
    }
    return best;
}

void ArenaEndpoints::addRoutes(RouteTable& routes) {
    routes.changes(kResultPath, [this](const ApiRequest& r) { return matchResult(r); });
}

Answer ArenaEndpoints::matchResult(const ApiRequest& request) {
    const std::optional<long long> soul = request.number("add_soul");
    const std::optional<long long> result = request.number("result");
    if (!soul || !result || (*result != 0 && *result != 1)) {
        return Answer::refused("\"add_soul\" or \"result\" is no whole number, or the result is neither 0 nor 1");
    }
    const int ownId = request.ownId();
    std::string stored;
    int oldMaxClass = 0;
    int oldMaxPoint = 0;
    int newClass = 0;
    int newTotal = 0;
    const bool changed = accounts_.editRows(ownId, kTable, [&](std::vector<std::string>& rows) {
        if (rows.empty()) return false;
        rapidjson::Document row;
        row.Parse(rows.front().c_str());
        if (row.HasParseError() || !row.IsObject()) return false;
        oldMaxClass = intOf(row, "max_class");
        oldMaxPoint = intOf(row, "max_point");
        const long long moved = std::max<long long>(0, intOf(row, "total_point") + *soul);
        const int total = static_cast<int>(std::min<long long>(moved, 2000000000));
        const int won = static_cast<int>(*result);
        set(row, row, "total_point", rapidjson::Value(total));
        set(row, row, "max_point", rapidjson::Value(std::max(total, intOf(row, "max_point"))));
        set(row, row, "total_battle_cnt", rapidjson::Value(intOf(row, "total_battle_cnt") + 1));
        set(row, row, "total_win_cnt", rapidjson::Value(intOf(row, "total_win_cnt") + won));
        std::vector<std::string> latest = split(textOf(row, "latest_win_data"), ':');
        latest.push_back(std::to_string(won));
        if (latest.size() > kLatestResults) latest.erase(latest.begin(), latest.end() - kLatestResults);
        std::string joined;
        for (const std::string& piece : latest) joined += (joined.empty() ? "" : ":") + piece;
        set(row, row, "latest_win_data", rapidjson::Value(joined.c_str(), row.GetAllocator()));
        const int classNum = classFor(total);
        newClass = classNum;
        newTotal = total;
        set(row, row, "class_num", rapidjson::Value(classNum));
        set(row, row, "min_class", rapidjson::Value(std::min(classNum, std::max(1, intOf(row, "min_class")))));
        set(row, row, "max_class", rapidjson::Value(std::max(classNum, intOf(row, "max_class"))));
        set(row, row, "penalty", rapidjson::Value(0));
        set(row, row, "penalty_room_key", rapidjson::Value("", row.GetAllocator()));
        set(row, row, "last_date", rapidjson::Value(RowJson::now().c_str(), row.GetAllocator()));
        stored = compact(row);
        rows.front() = stored;
        return true;
    });
    if (!changed) return Answer::refused("the account has no arena record");
    const std::string paid = pay(ownId, rewardsFor(oldMaxClass, newClass, oldMaxPoint, newTotal));
    return Answer::result("{\"match\":" + stored + paid + "}");
}

std::vector<std::string> ArenaEndpoints::rewardsFor(int oldMaxClass, int newClass, int oldMaxPoint, int newTotal) const {
    std::vector<std::string> rewards;
    auto add = [&rewards](const std::string& list) {
        for (const std::string& entry : split(list, ',')) {
            if (!entry.empty()) rewards.push_back(entry);
        }
    };
    for (const auto& [id, row] : RowJson::keyedRows(tables_.tableJson("master", "match_class_master").value_or("{}"),
                                                    "match_class_id")) {
        if (id > oldMaxClass && id <= newClass) add(textOf(row, "lvup_reward"));
        const std::vector<std::string> points = split(textOf(row, "middle_reward_point"), ':');
        const std::vector<std::string> texts = split(textOf(row, "middle_reward"), '_');
        for (size_t i = 0; i < points.size() && i < texts.size(); ++i) {
            const double point = std::atof(points[i].c_str());
            if (point > oldMaxPoint && point <= newTotal) add(texts[i]);
        }
    }
    return rewards;
}

std::string ArenaEndpoints::pay(int ownId, const std::vector<std::string>& rewards) {
    std::map<const char*, long long> balances;  // user_data column -> amount
    std::map<long long, long long> items;
    std::map<long long, long long> materials;
    for (const std::string& entry : rewards) {
        const std::vector<long long> parts = RowJson::numbers(entry, ':');
        if (parts.size() < 2) continue;
        const long long kind = parts[0];
        const long long id = parts[1];
        const long long count = parts.size() > 2 ? parts[2] : 0;
        // Currencies count their second field, stacks their third.
        if (kind == kKindGold) balances["game_money"] += id;
        if (kind == kKindStone) balances["real_money_point"] += id;
        if (kind == kKindRing) balances["ring_num"] += id;
        if (kind == kKindFriendPoint) balances["friend_point"] += id;
        if (kind == kKindItem && count > 0) items[id] += count;
        if (kind == kKindMaterial && count > 0) materials[id] += count;
    }
    std::string keys;
    if (!balances.empty()) {
        accounts_.editRows(ownId, "user_data", [&](std::vector<std::string>& rows) {
            if (rows.empty()) return false;
            rapidjson::Document row = RowJson::parsed(rows.front());
            for (const auto& [column, amount] : balances) {
                RowJson::setMember(row, column, rapidjson::Value(static_cast<int64_t>(RowJson::numberOf(row, column) + amount)));
            }
            rows.front() = compact(row);
            keys += ",\"game_money\":" + std::to_string(RowJson::numberOf(row, "game_money")) +
                    ",\"point\":" + std::to_string(RowJson::numberOf(row, "real_money_point")) +
                    ",\"ring_num\":" + std::to_string(RowJson::numberOf(row, "ring_num")) +
                    ",\"friend_point\":" + std::to_string(RowJson::numberOf(row, "friend_point"));
            return true;
        });
    }
    for (const auto& [table, key, idColumn, counts] :
         {std::tuple{"user_item", "item", "item_id", &items}, std::tuple{"user_material", "material", "material_id", &materials}}) {
        if (counts->empty()) continue;
        accounts_.editRows(ownId, table, [&, idColumn = idColumn, counts = counts](std::vector<std::string>& rows) {
            std::map<long long, long long> left = *counts;
            for (std::string& text : rows) {
                rapidjson::Document row = RowJson::parsed(text);
                auto due = left.find(RowJson::numberOf(row, idColumn));
                if (due == left.end()) continue;
                RowJson::setMember(row, "num", rapidjson::Value(static_cast<int64_t>(RowJson::numberOf(row, "num") + due->second)));
                text = compact(row);
                left.erase(due);
            }
            for (const auto& [id, count] : left) {
                rows.push_back("{\"own_id\":" + std::to_string(ownId) + ",\"" + idColumn + "\":" + std::to_string(id) +
                               ",\"num\":" + std::to_string(count) + ",\"last_insert_date\":\"" + RowJson::now() + "\"}");
            }
            return true;
        });
        if (std::optional<std::string> json = accounts_.tableJson(ownId, table)) keys += ",\"" + std::string(key) + "\":" + *json;
    }
    return keys;
}
