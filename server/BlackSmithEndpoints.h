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

// The blacksmith's endpoints, kept per player in the account's "user_equipment_create" row (one
// craft at a time; create_id 0 when nothing is being made). Dates are "Y-m-d H:i:s" in the
// machine's local time, as the game reads them.
// - "/item_data/equipment/create_conf.php" {"equipment_id"}: a recipe (a master row with a
//   making cost and time) starts when nothing is being made, the player owns one unworn piece of
//   each consumed equipment id, holds every material and the money: those go, the craft ends
//   `create_time` seconds from now. Answers {"create", "equipment", "material", "card",
//   "game_money"}.
// - "/item_data/equipment/create_get.php": a craft past its end date becomes a new piece (at its
//   master's first values, marked new, entered in the book); answers {"create", "equipment": the
//   piece}.
// - "/item_data/equipment/create_cancel.php": stops the craft; what went into it is not given
//   back. Answers {"create"}.
// - "/item_data/equipment/create_short_conf.php" {"flag"}: tickets (item `kTicketItemId`) first,
//   else stones ("real_money_point"), one an hour: flag 0 spends one, flag 1 as many as finish the
//   craft or all there are. Answers {"create", "point", "item": the ticket row}.
// - "/item_data/equipment/combo_conf.php" {"combo_cnt", "hash"}: a combo of `kComboMin` or more
//   whose "hash" is the lowercase hex HMAC-SHA256 of the decimal count under the settings' "combo"
//   key moves the end date `kComboSeconds` earlier per tap (never before now). Answers
//   {"equipment_create"}; one that comes after its craft was stopped or collected changes nothing.
//   A wrong hash answers `kCodeBadHash`.
// Anything else the state does not allow is refused with 91.
class BlackSmithEndpoints {
public:
    static constexpr const char* kCreatePath = "/item_data/equipment/create_conf.php";
    static constexpr const char* kGetPath = "/item_data/equipment/create_get.php";
    static constexpr const char* kCancelPath = "/item_data/equipment/create_cancel.php";
    static constexpr const char* kShortPath = "/item_data/equipment/create_short_conf.php";
    static constexpr const char* kComboPath = "/item_data/equipment/combo_conf.php";
    static constexpr int kCodeBadRequest = 91;
    static constexpr int kCodeBadHash = 92;
    static constexpr int kTicketItemId = 7;
    static constexpr long long kShortenSeconds = 3600;
    static constexpr long long kComboSeconds = 60;
    static constexpr long long kComboMin = 10;

    BlackSmithEndpoints(std::string dataDir, AccountStore& accounts);

    void addRoutes(RouteTable& routes);

    // The check value of a combo count under a key (lowercase hex HMAC-SHA256 of the decimal).
    static std::string comboHash(long long count, const std::string& key);

private:
    struct Recipe {
        std::string json;  // the master row
        std::vector<long long> equipmentIds;
        std::vector<long long> materialIds;
        std::vector<long long> materialNums;
        long long money = 0;
        long long seconds = 0;
    };
    struct Craft {
        long long createId = 0;
        long long endDate = 0;  // Unix seconds
    };
    void loadMasters();
    std::optional<Craft> craftOf(int ownId);
    void writeCraft(int ownId, long long createId, long long start, long long end);
    std::optional<std::string> create(int ownId, const rapidjson::Document& params);
    std::optional<std::string> collect(int ownId);
    std::optional<std::string> cancel(int ownId);
    std::optional<std::string> shorten(int ownId, const rapidjson::Document& params);
    std::optional<std::string> combo(int ownId, const rapidjson::Document& params, int& code);
    std::string createRow(int ownId);
    long long moneyOf(int ownId);

    std::string dataDir_;
    AccountStore& accounts_;
    std::once_flag loaded_;
    std::map<long long, Recipe> recipes_;
};
