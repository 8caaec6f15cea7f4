#include "ArenaEndpoints.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <tuple>
#include <vector>

#include "AccountStore.h"
#include "RewardGiver.h"
#include "ApiRequest.h"
#include "RouteTable.h"
#include "RowJson.h"
#include "TableFixtures.h"

namespace {

using RowJson::compact;
using RowJson::intOf;
using RowJson::set;


using RowJson::split;
using RowJson::textOf;

}  // namespace

ArenaEndpoints::ArenaEndpoints(AccountStore& accounts, const TableFixtures& tables, RewardGiver& giver)
    : accounts_(accounts), tables_(tables), giver_(giver) {}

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
    return giver_.members(ownId, giver_.give(ownId, rewards));
}
