#pragma once

#include <optional>
#include <string>

#include <rapidjson/document.h>

class AccountStore;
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
// - "/mission/get.php": the account's "user_mission" record ({"newbie1", "normal"}).
// - "/mission/complete_normal.php", "/mission/complete_daily.php" {"mission_id"}: claims a reached
//   mission of the record's "normal" rows; a row with further steps ("steps") moves on to the
//   next one and answers it as "next", any other is marked received. Refused (code 91) for a
//   mission that is not open or not reached.
// An account without the rows has nothing to receive, no receipts and no missions to claim.
class RewardEndpoints {
public:
    static constexpr const char* kReceivePath = "/present/receive.php";
    static constexpr const char* kHistoryPath = "/present/history.php";
    static constexpr const char* kMissionGetPath = "/mission/get.php";
    static constexpr const char* kCompleteNormalPath = "/mission/complete_normal.php";
    static constexpr const char* kCompleteDailyPath = "/mission/complete_daily.php";
    static constexpr const char* kPresentTable = "user_present";
    static constexpr const char* kHistoryTable = "user_present_history";
    static constexpr const char* kMissionTable = "user_mission";

    RewardEndpoints(AccountStore& accounts, RewardGiver& giver);

    void addRoutes(RouteTable& routes);

private:
    std::string receive(int ownId, const rapidjson::Document& params);
    std::string history(int ownId);
    std::optional<std::string> complete(int ownId, const rapidjson::Document& params, bool daily);

    AccountStore& accounts_;
    RewardGiver& giver_;
};
