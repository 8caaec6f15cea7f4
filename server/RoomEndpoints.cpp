#include "RoomEndpoints.h"

#include <filesystem>

#include "AccountStore.h"
#include "Fixtures.h"
#include "RowJson.h"

namespace {

constexpr int kCodeBadRequest = 91;

}  // namespace

RoomEndpoints::RoomEndpoints(std::string dataDir, AccountStore& accounts)
    : dataDir_(std::move(dataDir)), accounts_(accounts) {}

void RoomEndpoints::loadMasters() {
    const std::filesystem::path file = std::filesystem::path(dataDir_) / "tables" / "master" / "material_master.json";
    rapidjson::Document master = RowJson::parsed(Fixtures::readFile(file.string()));
    if (!master.IsObject()) return;
    for (const auto& member : master.GetObject()) {
        if (!member.value.IsObject()) continue;
        materials_[RowJson::numberOf(member.value, "material_id")] = {RowJson::numberOf(member.value, "sell_money"),
                                                                      RowJson::numberOf(member.value, "sell_ring")};
    }
}

std::optional<std::string> RoomEndpoints::answer(const std::string& path, const rapidjson::Document& params,
                                                 const std::string& uuid, int& code) {
    if (path != kMaterialSellPath) return std::nullopt;
    std::call_once(loaded_, [this] { loadMasters(); });
    std::optional<AccountStore::Account> account = accounts_.accountFor(uuid);
    std::optional<std::string> result;
    if (account) result = StockSale(accounts_, "user_material", "material_id").sell(account->ownId, params, materials_, "material");
    if (!result) code = kCodeBadRequest;
    return result;
}
