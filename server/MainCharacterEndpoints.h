#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <rapidjson/document.h>

class AccountStore;
class ApiRequest;
class RouteTable;

// The main character's endpoints, answered from the requesting account's rows:
// - "/user/status_conf.php" {"magic", "chant", "inte"}: raises the three statuses of
//   "user_status" by the amounts, each step paid from "status_pt" at the status point table's
//   price (and counted in "use_status_pt"); answers {"status"}. A negative amount, a step no row
//   of the table prices, or more than the points left changes nothing and is refused.
// - "/user/status_reset_conf.php": takes back every spent point (the three statuses go back to 1)
//   for one status reset ticket from "user_item", or without one for kForgetStones stones of
//   "real_money_point"; answers {"status", "item", "point"}. Nothing spent, or neither ticket nor
//   stones enough, is refused.
// - "/item_data/esoteric/set_conf.php" {"id"}: sets "esoteric_id" of "user_status" to a skill the
//   account owns whose cost the intelligence (the record's and the worn avatars') reaches;
//   answers {"status"}. Any other id is refused.
// - "/item_data/esoteric/new_flg_conf.php": clears "new_flg" of every "user_esoteric" row;
//   answers {"esoteric"}.
class MainCharacterEndpoints {
public:
    static constexpr const char* kStatusConfPath = "/user/status_conf.php";
    static constexpr const char* kStatusResetConfPath = "/user/status_reset_conf.php";
    static constexpr const char* kEsotericSetConfPath = "/item_data/esoteric/set_conf.php";
    static constexpr const char* kEsotericNewFlgConfPath = "/item_data/esoteric/new_flg_conf.php";
    // The price of a forget without a ticket.
    static constexpr long long kForgetStones = 10;

    MainCharacterEndpoints(std::string dataDir, AccountStore& accounts);

    void addRoutes(RouteTable& routes);

private:
    struct PointRow {
        long long min = 0;
        long long max = 0;
        long long usePoint = 0;
    };

    void loadTables();
    // The price of raising a status from `value` by one; 0 when no row covers value + 1.
    long long stepCost(long long value) const;
    // The intelligence of the worn avatars, each by the master row of its "base_avatar_id".
    long long wornInte(int ownId);

    std::optional<std::string> statusConf(int ownId, const rapidjson::Document& params);
    std::optional<std::string> statusResetConf(int ownId);
    std::optional<std::string> esotericSetConf(int ownId, const rapidjson::Document& params);
    std::optional<std::string> esotericNewFlgConf(int ownId);

    std::string dataDir_;
    AccountStore& accounts_;
    std::once_flag loaded_;
    std::vector<PointRow> points_;
    long long resetTicket_ = 0;
    std::map<long long, long long> esotericCosts_;  // esoteric_id -> cost
    std::map<long long, long long> avatarInte_;     // avatar_id -> inte
};
