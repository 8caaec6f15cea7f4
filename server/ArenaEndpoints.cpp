#include "ArenaEndpoints.h"

#include <algorithm>
#include <vector>

#include "AccountStore.h"
#include "RowJson.h"
#include "TableFixtures.h"

namespace {

using RowJson::compact;
using RowJson::intOf;
using RowJson::set;

constexpr int kCodeBadRequest = 91;

std::optional<long long> param(const rapidjson::Document& params, const char* key) {
    if (!params.IsObject() || !params.HasMember(key)) return std::nullopt;
    // A lost match's soul is negative: a number, which wholeNumber takes as it is.
    return RowJson::wholeNumber(params[key]);
}

std::string stringOf(const rapidjson::Value& object, const char* key) {
    if (!object.IsObject() || !object.HasMember(key) || !object[key].IsString()) return "";
    return object[key].GetString();
}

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

std::optional<std::string> ArenaEndpoints::answer(const std::string& path, const rapidjson::Document& params,
                                                  const std::string& uuid, int& code) {
    if (path != kResultPath) return std::nullopt;
    const std::optional<long long> soul = param(params, "add_soul");
    const std::optional<long long> result = param(params, "result");
    std::optional<AccountStore::Account> account = accounts_.accountFor(uuid);
    if (!soul || !result || (*result != 0 && *result != 1) || !account) {
        code = kCodeBadRequest;
        return std::nullopt;
    }
    std::string stored;
    const bool changed = accounts_.editRows(account->ownId, kTable, [&](std::vector<std::string>& rows) {
        if (rows.empty()) return false;
        rapidjson::Document row;
        row.Parse(rows.front().c_str());
        if (row.HasParseError() || !row.IsObject()) return false;
        const long long moved = std::max<long long>(0, intOf(row, "total_point") + *soul);
        const int total = static_cast<int>(std::min<long long>(moved, 2000000000));
        const int won = static_cast<int>(*result);
        set(row, row, "total_point", rapidjson::Value(total));
        set(row, row, "max_point", rapidjson::Value(std::max(total, intOf(row, "max_point"))));
        set(row, row, "total_battle_cnt", rapidjson::Value(intOf(row, "total_battle_cnt") + 1));
        set(row, row, "total_win_cnt", rapidjson::Value(intOf(row, "total_win_cnt") + won));
        std::vector<std::string> latest;
        const std::string before = stringOf(row, "latest_win_data");
        for (size_t start = 0; !before.empty() && start <= before.size();) {
            const size_t end = std::min(before.find(':', start), before.size());
            latest.push_back(before.substr(start, end - start));
            start = end + 1;
        }
        latest.push_back(std::to_string(won));
        if (latest.size() > kLatestResults) latest.erase(latest.begin(), latest.end() - kLatestResults);
        std::string joined;
        for (const std::string& piece : latest) joined += (joined.empty() ? "" : ":") + piece;
        set(row, row, "latest_win_data", rapidjson::Value(joined.c_str(), row.GetAllocator()));
        const int classNum = classFor(total);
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
    if (!changed) {
        code = kCodeBadRequest;
        return std::nullopt;
    }
    return "{\"match\":" + stored + "}";
}
