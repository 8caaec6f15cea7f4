#pragma once

#include <optional>
#include <string>

#include <rapidjson/document.h>

class AccountStore;
class ApiRequest;
class RouteTable;
class TableFixtures;

// The land's investment, answered from the requesting account's rows:
// - "/build/investment_conf.php" {"id": facility}: raises the castle (1), the refining workshop
//   (8) or the shortening workshop (9) one level, paying the game money its level table asks
//   for the next level ("/build/exp_table/<name>", the first column, which is also the level's
//   "exp"). A castle level whose value
//   names a facility the account has not built builds it at level 1. Answers {"build": the
//   "user_build" rows by facility id, "game_money", "status": the "user_status" record}.
//   Refused (code 91), changing nothing, for another id, a facility not built or at its last
//   level, or money short of the cost.
class LandEndpoints {
public:
    static constexpr const char* kInvestmentPath = "/build/investment_conf.php";
    static constexpr const char* kTable = "user_build";

    LandEndpoints(AccountStore& accounts, const TableFixtures& tables);

    void addRoutes(RouteTable& routes);

private:
    std::optional<std::string> invest(const ApiRequest& request);
    // One level of a facility's table: the money to reach it and the value it gives.
    struct Level {
        long long cost = 0;
        long long value = 0;
    };
    std::optional<Level> levelOf(long long buildId, long long level) const;

    AccountStore& accounts_;
    const TableFixtures& tables_;
};
