#include "AvatarEndpoints.h"

#include <filesystem>
#include <set>
#include <vector>

#include "AccountStore.h"
#include "Fixtures.h"
#include "RowJson.h"

namespace {

constexpr int kCodeBadRequest = 91;
constexpr size_t kSellMax = 10;
constexpr long long kSlotMax = 3;
// The worn record's column of each slot.
const char* const kSlotColumns[] = {"weapon_u_id", "head_u_id", "body_u_id", "other_u_id"};

using RowJson::compact;
using RowJson::numberOf;
using RowJson::parsed;
using RowJson::setNumber;

std::optional<long long> paramOf(const rapidjson::Document& params, const char* key) {
    return params.HasMember(key) ? RowJson::wholeNumber(params[key]) : std::nullopt;
}

}  // namespace

AvatarEndpoints::AvatarEndpoints(std::string dataDir, AccountStore& accounts)
    : dataDir_(std::move(dataDir)), accounts_(accounts) {}

void AvatarEndpoints::loadMasters() {
    const std::filesystem::path tables = std::filesystem::path(dataDir_) / "tables";
    rapidjson::Document master = parsed(Fixtures::readFile((tables / "master" / "avatar_master.json").string()));
    for (const auto& member : master.GetObject()) {
        const rapidjson::Value& row = member.value;
        if (!row.IsObject()) continue;
        avatars_[numberOf(row, "avatar_id")] = {static_cast<int>(numberOf(row, "kind")), numberOf(row, "sell_money"),
                                                numberOf(row, "ring_num")};
    }
    rapidjson::Document tickets = parsed(Fixtures::readFile((tables / "ini" / "item" / "ticket" / "item_id.json").string()));
    sewingTicketId_ = numberOf(tickets, "sewing_id");
    defaultTicketId_ = numberOf(tickets, "avatar_default_id");
}

std::optional<std::string> AvatarEndpoints::answer(const std::string& path, const rapidjson::Document& params,
                                                   const std::string& uuid, int& code) {
    if (path != kEquipmentPath && path != kLockPath && path != kSellPath && path != kCopyPath && path != kDefaultPath) {
        return std::nullopt;
    }
    std::call_once(loaded_, [this] { loadMasters(); });
    std::optional<AccountStore::Account> account = accounts_.accountFor(uuid);
    std::optional<std::string> result;
    if (account) {
        const int ownId = account->ownId;
        if (path == kEquipmentPath) {
            result = equip(ownId, params);
        } else if (path == kLockPath) {
            result = lock(ownId, params);
        } else if (path == kSellPath) {
            result = sell(ownId, params);
        } else if (std::optional<long long> base = paramOf(params, "base_id")) {
            if (path == kDefaultPath) {
                result = carry(ownId, *base, std::nullopt, defaultTicketId_);
            } else if (std::optional<long long> copy = paramOf(params, "copy_id")) {
                result = carry(ownId, *base, copy, sewingTicketId_);
            }
        }
    }
    if (!result) code = kCodeBadRequest;
    return result;
}

std::optional<rapidjson::Document> AvatarEndpoints::avatarOf(int ownId, long long uId) {
    return RowJson::findRow(accounts_.rows(ownId, "user_avatar"), "u_id", uId);
}

std::optional<std::string> AvatarEndpoints::equip(int ownId, const rapidjson::Document& params) {
    const std::optional<long long> uId = paramOf(params, "id");
    const std::optional<long long> kind = paramOf(params, "kind");
    if (!uId || !kind || *kind > kSlotMax) return std::nullopt;
    if (*uId != 0) {
        std::optional<rapidjson::Document> avatar = avatarOf(ownId, *uId);
        if (!avatar || avatars_[numberOf(*avatar, "avatar_id")].kind != *kind) return std::nullopt;
    }
    std::string answered;
    const bool changed = accounts_.editRows(ownId, "user_avatar_equipment", [&](std::vector<std::string>& rows) {
        if (rows.empty()) return false;
        rapidjson::Document record = parsed(rows.front());
        setNumber(record, kSlotColumns[*kind], *uId);
        rows.front() = compact(record);
        answered = rows.front();
        return true;
    });
    if (!changed) return std::nullopt;
    return "{\"equipment\":" + answered + "}";
}

std::optional<std::string> AvatarEndpoints::lock(int ownId, const rapidjson::Document& params) {
    const std::optional<long long> uId = paramOf(params, "u_id");
    if (!uId) return std::nullopt;
    std::optional<std::string> answered;
    accounts_.editRows(ownId, "user_avatar", [&](std::vector<std::string>& rows) {
        answered = RowJson::lockOrSeeRow(rows, *uId, true);
        return answered.has_value();
    });
    if (!answered) return std::nullopt;
    return "{\"data\":" + *answered + "}";
}

std::optional<std::string> AvatarEndpoints::sell(int ownId, const rapidjson::Document& params) {
    const std::string list = params.HasMember("list") && params["list"].IsString() ? params["list"].GetString() : "";
    const std::optional<std::vector<long long>> ids = RowJson::positiveList(list);
    if (!ids || ids->empty() || ids->size() > kSellMax) return std::nullopt;
    const std::set<long long> selling(ids->begin(), ids->end());
    std::set<long long> kept;
    for (const std::string& text : accounts_.rows(ownId, "user_avatar_equipment")) {
        rapidjson::Document record = parsed(text);
        for (const char* column : kSlotColumns) kept.insert(numberOf(record, column));
    }
    // An avatar that fetches nothing is kept as a worn one is.
    for (const std::string& text : accounts_.rows(ownId, "user_avatar")) {
        rapidjson::Document row = parsed(text);
        if (avatars_[numberOf(row, "avatar_id")].sellMoney == 0) kept.insert(numberOf(row, "u_id"));
    }
    long long gold = 0;
    long long rings = 0;
    const auto price = [this](const rapidjson::Value& row) {
        const Avatar& avatar = avatars_[numberOf(row, "avatar_id")];
        return std::pair<long long, long long>(avatar.sellMoney, avatar.ringNum);
    };
    const bool sold = accounts_.editRows(ownId, "user_avatar", [&](std::vector<std::string>& rows) {
        return RowJson::sellRows(rows, selling, kept, price, gold, rings);
    });
    if (!sold) return std::nullopt;
    long long money = 0;
    long long ringNum = 0;
    accounts_.editRows(ownId, "user_data", [&](std::vector<std::string>& rows) {
        return RowJson::pay(rows, gold, rings, money, ringNum);
    });
    return "{\"game_money\":" + std::to_string(money) + ",\"ring_num\":" + std::to_string(ringNum) +
           ",\"avatar\":" + accounts_.numberedRows(ownId, "user_avatar") + "}";
}

bool AvatarEndpoints::pay(int ownId, long long ticketId, long long& stonesLeft) {
    bool byTicket = false;
    if (ticketId != 0) {
        byTicket = accounts_.editRows(ownId, "user_item",
                                      [&](std::vector<std::string>& rows) { return RowJson::takeOne(rows, "item_id", ticketId); });
    }
    return accounts_.editRows(ownId, "user_data", [&](std::vector<std::string>& rows) {
        if (rows.empty()) return false;
        rapidjson::Document record = parsed(rows.front());
        stonesLeft = numberOf(record, "real_money_point");
        if (byTicket) return true;
        if (stonesLeft < kStonePrice) return false;
        stonesLeft -= kStonePrice;
        setNumber(record, "real_money_point", stonesLeft);
        rows.front() = compact(record);
        return true;
    });
}

std::optional<std::string> AvatarEndpoints::carry(int ownId, long long baseUId, std::optional<long long> copyUId,
                                                  long long ticketId) {
    std::optional<rapidjson::Document> base = avatarOf(ownId, baseUId);
    if (!base) return std::nullopt;
    long long carried = numberOf(*base, "avatar_id");
    if (copyUId) {
        std::optional<rapidjson::Document> copy = avatarOf(ownId, *copyUId);
        if (!copy || *copyUId == baseUId) return std::nullopt;
        carried = numberOf(*copy, "base_avatar_id");
    }
    if (carried == numberOf(*base, "base_avatar_id")) return std::nullopt;
    long long stones = 0;
    if (!pay(ownId, ticketId, stones)) return std::nullopt;
    accounts_.editRows(ownId, "user_avatar", [&](std::vector<std::string>& rows) {
        return RowJson::changeRow(rows, "u_id", baseUId,
                                  [carried](rapidjson::Document& row) { setNumber(row, "base_avatar_id", carried); })
            .has_value();
    });
    return "{\"avatar\":" + accounts_.numberedRows(ownId, "user_avatar") + ",\"point\":" + std::to_string(stones) +
           ",\"item\":" + accounts_.numberedRows(ownId, "user_item") + "}";
}
