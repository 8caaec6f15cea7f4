/*
 * Raises one facility by one level for game money, working from the account's rows and the level
 * tables among the table fixtures. The request is checked in full before the money is taken, and
 * the money is taken before the rows are edited, so each refusal comes while nothing has changed.
 * The reply is then built from the rows as they stand after the edit.
 */
#include "LandEndpoints.h"

#include <vector>

#include "AccountStore.h"
#include "ApiRequest.h"
#include "RouteTable.h"
#include "RowJson.h"
#include "TableFixtures.h"

namespace {

using RowJson::compact;
using RowJson::numberOf;
using RowJson::parsed;
using RowJson::setNumber;

constexpr long long kCastle = 1;

// Doubles as the list of facilities that take an investment: an id without a name here is refused
// by invest before any table is read.
const char* tableName(long long buildId) {
    switch (buildId) {
        case 1: return "castle";
        case 8: return "refining";
        case 9: return "shortening";
        default: return nullptr;
    }
}

// The leading whole number of a column of "exp,value,visual,effect,icon".
long long column(const std::string& row, size_t index) {
    // Steps over one comma for each column before the wanted one, so "500,8,x" gives 500 for index
    // 0 and 8 for index 1. A row with too few columns gives 0.
    size_t start = 0;
    for (size_t i = 0; i < index; ++i) {
        start = row.find(',', start);
        if (start == std::string::npos) return 0;
        ++start;
    }
    long long value = 0;
    // Reading ends at the first character that is no digit, and the bound on value ends it long
    // before a long long could overflow.
    for (size_t i = start; i < row.size() && row[i] >= '0' && row[i] <= '9' && value < 1000000000000LL; ++i) {
        value = value * 10 + (row[i] - '0');
    }
    return value;
}

}  // namespace

LandEndpoints::LandEndpoints(AccountStore& accounts, const TableFixtures& tables) : accounts_(accounts), tables_(tables) {}

// Levels are keyed by their number as text. A level without an entry gives nothing, which is how
// the last level is recognised.
std::optional<LandEndpoints::Level> LandEndpoints::levelOf(long long buildId, long long level) const {
    const char* name = tableName(buildId);
    if (!name) return std::nullopt;
    const std::optional<std::string> table = tables_.tableJson("ini", std::string("/build/exp_table/") + name + ".ini");
    if (!table) return std::nullopt;
    rapidjson::Document doc = parsed(*table);
    const std::string key = std::to_string(level);
    if (!doc.IsObject() || !doc.HasMember(key.c_str()) || !doc[key.c_str()].IsString()) return std::nullopt;
    const std::string row = doc[key.c_str()].GetString();
    return Level{column(row, 0), column(row, 1)};
}

void LandEndpoints::addRoutes(RouteTable& routes) {
    routes.changes(kInvestmentPath, [this](const ApiRequest& r) {
        return Answer::orRefused(invest(r), "no such facility, not built, at its last level, or too little money");
    });
}

std::optional<std::string> LandEndpoints::invest(const ApiRequest& request) {
    const std::optional<long long> id = request.number("id");
    if (!id || !tableName(*id)) return std::nullopt;
    const int ownId = request.ownId();
    long long level = 0;
    for (const std::string& text : accounts_.rows(ownId, kTable)) {
        rapidjson::Document row = parsed(text);
        if (numberOf(row, "build_id") == *id) level = numberOf(row, "lv");
    }
    // Level 0 means no row was found, so the facility is not built. From level 3 the table is
    // asked for "4".
    const std::optional<Level> next = level > 0 ? levelOf(*id, level + 1) : std::nullopt;
    if (!next) return std::nullopt;
    const std::optional<long long> left = accounts_.adjust(ownId, "user_data", "game_money", -next->cost);
    if (!left) return std::nullopt;
    const long long money = *left;
    // The value names a facility to open for the castle alone; for the others it is left unused
    // here and opened stays 0.
    const long long opened = *id == kCastle ? next->value : 0;
    accounts_.editRows(ownId, kTable, [&](std::vector<std::string>& rows) {
        bool built = false;
        for (std::string& text : rows) {
            rapidjson::Document row = parsed(text);
            const long long buildId = numberOf(row, "build_id");
            if (buildId == *id) {
                setNumber(row, "lv", level + 1);
                // The experience a level stands at is its table's.
                setNumber(row, "exp", next->cost);
                text = compact(row);
            }
            // Looks through all the rows, so a facility built earlier is not added a second time
            // at level 1.
            built = built || (opened != 0 && buildId == opened);
        }
        if (opened != 0 && !built) {
            rows.push_back("{\"own_id\":" + std::to_string(ownId) + ",\"build_id\":" + std::to_string(opened) +
                           ",\"lv\":1,\"exp\":0,\"release_date\":\"" + RowJson::now() + "\"}");
        }
        return true;
    });
    // Each row is already JSON text and goes in unchanged as the member named by its facility id.
    std::string build = "{";
    for (const std::string& text : accounts_.rows(ownId, kTable)) {
        if (build.size() > 1) build += ",";
        build += "\"" + std::to_string(numberOf(parsed(text), "build_id")) + "\":" + text;
    }
    build += "}";
    const std::vector<std::string> status = accounts_.rows(ownId, "user_status");
    return "{\"build\":" + build + ",\"game_money\":" + std::to_string(money) +
           ",\"status\":" + (status.empty() ? std::string("{}") : status.front()) + "}";
}
