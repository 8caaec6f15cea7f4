/*
 * Answers the requests that wear, lock, sell and restyle an account's avatars. Each route first
 * makes sure the master tables are loaded, then runs a method that returns the reply's JSON, or
 * nothing when the request is refused. The methods check the account's stored rows against the
 * master's kind and prices before they change anything. Restoring an avatar's own look and copying
 * another's share one path, carry, which takes its payment through pay and differs only in the
 * ticket used and the look written.
 */
#include "AvatarEndpoints.h"

#include <filesystem>
#include <set>
#include <vector>

#include "AccountStore.h"
#include "ApiRequest.h"
#include "RouteTable.h"
#include "Fixtures.h"
#include "RowJson.h"

namespace {

// The most ids one sale may list.
constexpr size_t kSellMax = 10;
// The last index of kSlotColumns; a new slot needs both changed together.
constexpr long long kSlotMax = 3;
// The worn record's column of each slot.
const char* const kSlotColumns[] = {"weapon_u_id", "head_u_id", "body_u_id", "other_u_id"};

using RowJson::compact;
using RowJson::numberOf;
using RowJson::parsed;
using RowJson::setNumber;

using RowJson::memberNumber;

}  // namespace

AvatarEndpoints::AvatarEndpoints(std::string dataDir, AccountStore& accounts)
    : dataDir_(std::move(dataDir)), accounts_(accounts) {}

// Fills the lookup by avatar id that equip and sell rely on, and the two ticket ids that carry is
// given. It must run before any of them, which the routes see to.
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

// The handlers capture this object, so it must outlive the route table's use of them.
void AvatarEndpoints::addRoutes(RouteTable& routes) {
    using Change = std::optional<std::string> (AvatarEndpoints::*)(int, const rapidjson::Document&);
    auto change = [this](Change method, const char* reason) {
        return [this, method, reason](const ApiRequest& r) {
            // Loading waits for the first request and happens once across all the routes, since
            // they share the same flag; requests arriving meanwhile wait for it to finish.
            std::call_once(loaded_, [this] { loadMasters(); });
            return Answer::orRefused((this->*method)(r.ownId(), r.params()), reason);
        };
    };
    routes.changes(kEquipmentPath, change(&AvatarEndpoints::equip, "the avatar is not the account's or not of the slot's kind"));
    routes.changes(kLockPath, change(&AvatarEndpoints::lock, "the account has no such avatar"));
    routes.changes(kSellPath, change(&AvatarEndpoints::sell, "an avatar is not the account's, locked, worn or worth nothing"));
    routes.changes(kDefaultPath, [this](const ApiRequest& r) {
        std::call_once(loaded_, [this] { loadMasters(); });
        const std::optional<long long> base = r.number("base_id");
        // Without a readable "base_id" carry is not called, so nothing is charged.
        return Answer::orRefused(base ? carry(r.ownId(), *base, std::nullopt, defaultTicketId_) : std::nullopt,
                                 "the avatar is not the account's, already its own, or nothing to pay with");
    });
    routes.changes(kCopyPath, [this](const ApiRequest& r) {
        std::call_once(loaded_, [this] { loadMasters(); });
        const std::optional<long long> base = r.number("base_id");
        const std::optional<long long> copy = r.number("copy_id");
        return Answer::orRefused(base && copy ? carry(r.ownId(), *base, copy, sewingTicketId_) : std::nullopt,
                                 "an avatar is not the account's, the sewing changes nothing, or nothing to pay with");
    });
}

std::optional<rapidjson::Document> AvatarEndpoints::avatarOf(int ownId, long long uId) {
    return RowJson::findRow(accounts_.rows(ownId, "user_avatar"), "u_id", uId);
}

// Puts an avatar into one slot of the worn record. The kind doubles as the slot's index: kind 2
// writes "body_u_id", and the avatar's master kind must be 2 as well.
std::optional<std::string> AvatarEndpoints::equip(int ownId, const rapidjson::Document& params) {
    const std::optional<long long> uId = memberNumber(params, "id");
    const std::optional<long long> kind = memberNumber(params, "kind");
    if (!uId || !kind || *kind > kSlotMax) return std::nullopt;
    // An id of 0 names no avatar, so it skips the ownership and kind checks and is written to the
    // slot as it is.
    if (*uId != 0) {
        std::optional<rapidjson::Document> avatar = avatarOf(ownId, *uId);
        if (!avatar || avatars_[numberOf(*avatar, "avatar_id")].kind != *kind) return std::nullopt;
    }
    std::string answered;
    const bool changed = accounts_.editRows(ownId, "user_avatar_equipment", [&](std::vector<std::string>& rows) {
        // An account without a worn record is refused; none is created here.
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

// The row leaves the callback through answered, which also decides whether the edit counts as a
// change and whether the request is refused.
std::optional<std::string> AvatarEndpoints::lock(int ownId, const rapidjson::Document& params) {
    const std::optional<long long> uId = memberNumber(params, "u_id");
    if (!uId) return std::nullopt;
    std::optional<std::string> answered;
    accounts_.editRows(ownId, "user_avatar", [&](std::vector<std::string>& rows) {
        answered = RowJson::lockOrSeeRow(rows, *uId, true);
        return answered.has_value();
    });
    if (!answered) return std::nullopt;
    return "{\"data\":" + *answered + "}";
}

// Sells the listed avatars in one edit. The ids that must stay, worn or worth no gold, are
// gathered first and handed to sellRows together with the price of a row; the money is paid only
// after the rows are sold.
std::optional<std::string> AvatarEndpoints::sell(int ownId, const rapidjson::Document& params) {
    const std::string list = params.HasMember("list") && params["list"].IsString() ? params["list"].GetString() : "";
    const std::optional<std::vector<long long>> ids = RowJson::positiveList(list);
    // The limit applies to the list as sent, before the set below merges repeated ids.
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
        // Only the gold price counts here: an avatar with a ring price but no gold price is kept
        // too.
        if (avatars_[numberOf(row, "avatar_id")].sellMoney == 0) kept.insert(numberOf(row, "u_id"));
    }
    long long gold = 0;
    long long rings = 0;
    const auto price = [this](const rapidjson::Value& row) {
        const Avatar& avatar = avatars_[numberOf(row, "avatar_id")];
        return std::pair<long long, long long>(avatar.sellMoney, avatar.ringNum);
    };
    // The totals in gold and rings are filled during this edit, so they are only meaningful once
    // it has succeeded.
    const bool sold = accounts_.editRows(ownId, "user_avatar", [&](std::vector<std::string>& rows) {
        return RowJson::sellRows(rows, selling, kept, price, gold, rings);
    });
    if (!sold) return std::nullopt;
    // When the payment returns no purse, the reply carries the balances of an empty one.
    const AccountStore::Purse purse = accounts_.pay(ownId, gold, rings).value_or(AccountStore::Purse{});
    const long long money = purse.gold;
    const long long ringNum = purse.rings;
    return "{\"game_money\":" + std::to_string(money) + ",\"ring_num\":" + std::to_string(ringNum) +
           ",\"avatar\":" + accounts_.numberedRows(ownId, "user_avatar") + "}";
}

// Takes one ticket if the account has it, otherwise kStonePrice from "real_money_point". A ticket
// id of 0 goes straight to the stones. Either way stonesLeft receives the balance for the reply,
// and false means that no balance came back.
bool AvatarEndpoints::pay(int ownId, long long ticketId, long long& stonesLeft) {
    bool byTicket = false;
    if (ticketId != 0) {
        byTicket = accounts_.editRows(ownId, "user_item",
                                      [&](std::vector<std::string>& rows) { return RowJson::takeOne(rows, "item_id", ticketId); });
    }
    const std::optional<long long> left =
        byTicket ? accounts_.balance(ownId, "user_data", "real_money_point")
                 : accounts_.adjust(ownId, "user_data", "real_money_point", -kStonePrice);
    stonesLeft = left.value_or(0);
    return left.has_value();
}

// Writes a look into the base avatar's "base_avatar_id". Without a copy id the look is the
// avatar's own "avatar_id"; with one it is the look the other avatar currently shows, which may
// itself have been carried over. The other avatar's row is left unchanged.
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
    // A look already in place is refused before paying. For an avatar 12 showing 30, restoring
    // writes 12; asked again, 12 equals 12 and nothing is charged.
    if (carried == numberOf(*base, "base_avatar_id")) return std::nullopt;
    long long stones = 0;
    // Payment comes after every check above, so a refused request costs nothing, and before the
    // edit, so an unpaid look is not written.
    if (!pay(ownId, ticketId, stones)) return std::nullopt;
    accounts_.editRows(ownId, "user_avatar", [&](std::vector<std::string>& rows) {
        return RowJson::changeRow(rows, "u_id", baseUId,
                                  [carried](rapidjson::Document& row) { setNumber(row, "base_avatar_id", carried); })
            .has_value();
    });
    // The item table is answered as well because a ticket may have been used up.
    return "{\"avatar\":" + accounts_.numberedRows(ownId, "user_avatar") + ",\"point\":" + std::to_string(stones) +
           ",\"item\":" + accounts_.numberedRows(ownId, "user_item") + "}";
}
