#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include <rapidjson/document.h>

#include "StockSale.h"

class AccountStore;
class ApiRequest;
class RouteTable;

// The warehouse's endpoints, answered from the requesting account's rows:
// - "/item_data/material/sell_conf.php" {"list": material ids, "num_list": counts, both joined
//   by ","} takes the counts off "user_material" (a material sold out leaves the table) and pays
//   the master "sell_money" and "sell_ring" of each; answers {"game_money", "ring_num",
//   "material"}. More than the account holds, or a material it lacks, sells nothing and is
//   refused.
class RoomEndpoints {
public:
    static constexpr const char* kMaterialSellPath = "/item_data/material/sell_conf.php";

    RoomEndpoints(std::string dataDir, AccountStore& accounts);

    void addRoutes(RouteTable& routes);

private:
    void loadMasters();

    std::string dataDir_;
    AccountStore& accounts_;
    std::once_flag loaded_;
    std::map<long long, StockSale::Price> materials_;
};
