/*
 * Registers the sale of materials, priced from the material master, which is loaded on the first
 * sale request and then kept in memory.
 */
#include "RoomEndpoints.h"

#include <filesystem>

#include "AccountStore.h"
#include "ApiRequest.h"
#include "RouteTable.h"
#include "Fixtures.h"
#include "RowJson.h"

namespace {


}  // namespace

RoomEndpoints::RoomEndpoints(std::string dataDir, AccountStore& accounts)
    : dataDir_(std::move(dataDir)), accounts_(accounts) {}

void RoomEndpoints::loadMasters() {
    const std::filesystem::path file = std::filesystem::path(dataDir_) / "tables" / "master" / "material_master.json";
    rapidjson::Document master = RowJson::parsed(Fixtures::readFile(file.string()));
    // With an unreadable master the price map stays empty, and since call_once counts this return
    // as done, the load is not tried again.
    if (!master.IsObject()) return;
    for (const auto& member : master.GetObject()) {
        if (!member.value.IsObject()) continue;
        // A price the master lacks reads as 0.
        materials_[RowJson::numberOf(member.value, "material_id")] = {RowJson::numberOf(member.value, "sell_money"),
                                                                      RowJson::numberOf(member.value, "sell_ring")};
    }
}

void RoomEndpoints::addRoutes(RouteTable& routes) {
    routes.changes(kMaterialSellPath, [this](const ApiRequest& r) {
        // Must come before the sale, which is handed `materials_` as its price list.
        std::call_once(loaded_, [this] { loadMasters(); });
        return Answer::orRefused(
            StockSale(accounts_, "user_material", "material_id").sell(r.ownId(), r.params(), materials_, "material"),
            "more materials than the account holds, or lists that do not match");
    });
}
