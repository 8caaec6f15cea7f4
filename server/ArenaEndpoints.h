#pragma once

#include <optional>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "Answer.h"

class AccountStore;
class ApiRequest;
class RouteTable;
class RewardGiver;
class TableFixtures;

// The arena's scoring, answered from the account's "user_match" record:
// - "/match/result.php" {"add_soul", "result", "key"}: the soul total moves by "add_soul" (never
//   below 0) and the best total follows it; one more battle, and one more win for "result" 1; the
//   result joins the recent results (the last five kept); the class becomes the highest of
//   "match_class_master" whose "lvup_point" the total reaches, and the lowest and highest
//   classes reached follow; an owed penalty is settled. Answers the record as "match".
//   The class rewards ("lvup_reward") of the classes reached for the first time and the middle
//   rewards ("middle_reward_point" with "middle_reward") whose point lies above the old best
//   total and within the new total are paid, of every kind (RewardGiver): the balances answered as
//   "game_money", "point", "ring_num" and "friend_point", the tables that changed under their keys
//   ("character", "equipment", "avatar", "material", "item", "card", "degree").
//   Refused (code 91) when "add_soul" or "result" is not a whole number or "result" is neither
//   0 nor 1, and for an account without the record.
// The matching requests and the ranking change nothing and answer their fixtures.
class ArenaEndpoints {
public:
    static constexpr const char* kResultPath = "/match/result.php";
    static constexpr const char* kTable = "user_match";
    // How many recent results the record keeps.
    static constexpr size_t kLatestResults = 5;

    ArenaEndpoints(AccountStore& accounts, const TableFixtures& tables, RewardGiver& giver);

    void addRoutes(RouteTable& routes);

private:
    Answer matchResult(const ApiRequest& request);
    // The class a soul total stands in.
    int classFor(int totalPoint) const;
    // The reward entries ("kind:id:count") a total's move pays: the class rewards of the classes
    // above the old best up to the new class, and the middle rewards above the old best total
    // up to the new total.
    std::vector<std::string> rewardsFor(int oldMaxClass, int newClass, int oldMaxPoint, int newTotal) const;
    // Pays the entries into the account; the reply's keys of what changed, each with its leading
    // comma.
    std::string pay(int ownId, const std::vector<std::string>& rewards);

    AccountStore& accounts_;
    const TableFixtures& tables_;
    RewardGiver& giver_;
};
