#pragma once

#include <optional>
#include <string>

#include <rapidjson/document.h>

class AccountStore;
class MissionBook;
class RewardGiver;
class RouteTable;

// The present box and the missions, answered from the account's rows:
// - "/present/receive.php" (all, or {"present_unique_id"}): removes the received rows of
//   "user_present" (those whose end date has passed stay), gives their rewards of every kind
//   (RewardGiver) and appends each receipt to
//   "user_present_history" (a table of the server's own, with the receipt's Unix time as
//   "insert_date"); answers the deleted ids, the changed tables under "user_updates" (the player
//   record as "data"), the
//   received rewards and "is_skipped" false. A unique id the box does not hold is refused with a
//   "failure" map.
// - "/present/history.php": the receipts, one row each.
// - "/mission/get.php": the account's missions (MissionBook): the beginner board ("newbie1", the
//   achieved ones; those new to the player carry their rewards, paid as they are shown) until
//   its nine rewards are received, then the list ("normal", the eight keys a row). A change: the
//   showing pays, and a daily reset or a record made for the account is kept.
// - "/mission/complete_normal.php", "/mission/complete_daily.php" {"mission_id"}: claims a reached
//   mission's open step and pays its rewards through the reward giver; a normal mission with a
//   further step moves on to it and answers it as "next", any other is marked received and
//   answered as "mission_id" and "is_daily"; always "rewards". Refused (code 91) for a mission
//   that is not open, not reached, or claimed on the other path.
// Which requests count for which missions, and the daily rule, are MissionBook's.
// An account without the rows has nothing to receive and no receipts.
class RewardEndpoints {
public:
    static constexpr const char* kReceivePath = "/present/receive.php";
    static constexpr const char* kHistoryPath = "/present/history.php";
    static constexpr const char* kMissionGetPath = "/mission/get.php";
    static constexpr const char* kCompleteNormalPath = "/mission/complete_normal.php";
    static constexpr const char* kCompleteDailyPath = "/mission/complete_daily.php";
    static constexpr const char* kPresentTable = "user_present";
    static constexpr const char* kHistoryTable = "user_present_history";

    RewardEndpoints(AccountStore& accounts, RewardGiver& giver, MissionBook& missions);

    void addRoutes(RouteTable& routes);

private:
    std::string receive(int ownId, const rapidjson::Document& params);
    std::string history(int ownId);

    AccountStore& accounts_;
    RewardGiver& giver_;
    MissionBook& missions_;
};
