#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include <rapidjson/document.h>

#include "Answer.h"

class AccountStore;
class ApiRequest;
class RouteTable;

// The character box's endpoints, answered from the requesting account's rows:
// - "/item_data/character/sell_conf.php" {"list": u_ids joined by ","} removes the characters
//   from "user_character" and adds their price and rings to "user_data" (prices as the rule
//   tables "/character/sell_config" and "/character/ring_config" and the character master give
//   them); it answers {"game_money", "ring_num", "status"}. A list naming a character the player
//   does not own, or one that is locked, in a party or away on an invasion, sells nothing and is
//   refused.
// - "/item_data/character/lock_conf.php" {"u_id"} toggles the row's "lock_flg" and answers the
//   row as "data".
// - "/item_data/character/new_conf.php" {"u_id"} clears the row's "new_flag" and answers "uid".
// A u_id the account does not own is refused.
class CharacterEndpoints {
public:
    static constexpr const char* kSellPath = "/item_data/character/sell_conf.php";
    static constexpr const char* kLockPath = "/item_data/character/lock_conf.php";
    static constexpr const char* kNewPath = "/item_data/character/new_conf.php";

    CharacterEndpoints(std::string dataDir, AccountStore& accounts);

    void addRoutes(RouteTable& routes);

private:
    struct Master {
        int rarity = 0;
        bool noRing = false;
    };
    void loadRules();
    // The gold and rings one character row sells for.
    std::pair<long long, long long> price(const rapidjson::Value& row) const;
    Answer sell(const ApiRequest& request);
    Answer changeRow(const ApiRequest& request, bool lock);

    std::string dataDir_;
    AccountStore& accounts_;
    std::once_flag loaded_;
    std::map<int, Master> masters_;
    std::map<int, long long> baseSellValue_;
    std::map<int, long long> fixedSell_;
    std::map<int, long long> sellRing_;
};
