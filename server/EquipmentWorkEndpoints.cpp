/*
 * Sells equipment pieces, refines them and turns them into their slot-enchanted form, paying or
 * charging the account in gold. loadRules fills the price and sale tables once, before the first
 * request is handled. refine and enchant share one path: pieceOf reads the piece, takeGold
 * charges, and storePiece writes the change, so a piece that was not paid for stays as it was.
 * sell goes the other way round, removing the rows first and paying out after.
 */
#include "EquipmentWorkEndpoints.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <set>
#include <vector>

#include "AccountStore.h"
#include "ServerClock.h"
#include "ApiRequest.h"
#include "RouteTable.h"
#include "Fixtures.h"
#include "RowJson.h"

namespace {

constexpr size_t kSellMax = 10;
// A piece at this lv is refused further refining.
constexpr long long kRefiningMax = 10;
// Added to total_attack with each refining, so going from lv 0 to 10 adds 50.
constexpr long long kRefiningAttack = 5;
// Only pieces of exactly this rarity pay a ring when sold, one apiece.
constexpr int kRingRarity = 3;

using RowJson::compact;
using RowJson::numberOf;
using RowJson::parsed;
using RowJson::setNumber;

rapidjson::Document ruleTable(const std::filesystem::path& file) { return parsed(Fixtures::readFile(file.string())); }

// "2015-01-01 00:00:00" and "20150101000000" alike, as Unix seconds (UTC); 0 for anything else.
long long unixTimeOf(const rapidjson::Value& object, const char* key) {
    if (!object.IsObject() || !object.HasMember(key) || !object[key].IsString()) return 0;
    // Dropping the non-digits turns both spellings into the same 14 digits, so the fixed offsets
    // below fit either.
    std::string digits;
    for (const char* c = object[key].GetString(); *c; ++c) {
        if (*c >= '0' && *c <= '9') digits += *c;
    }
    if (digits.size() != 14) return 0;
    std::tm tm{};
    // tm counts years from 1900 and months from 0: 2015-01 becomes 115 and 0.
    tm.tm_year = std::atoi(digits.substr(0, 4).c_str()) - 1900;
    tm.tm_mon = std::atoi(digits.substr(4, 2).c_str()) - 1;
    tm.tm_mday = std::atoi(digits.substr(6, 2).c_str());
    tm.tm_hour = std::atoi(digits.substr(8, 2).c_str());
    tm.tm_min = std::atoi(digits.substr(10, 2).c_str());
    tm.tm_sec = std::atoi(digits.substr(12, 2).c_str());
    // timegm reads the fields as UTC; mktime would shift them by the server's time zone.
    return static_cast<long long>(timegm(&tm));
}

}  // namespace

EquipmentWorkEndpoints::EquipmentWorkEndpoints(std::string dataDir, AccountStore& accounts)
    : dataDir_(std::move(dataDir)), accounts_(accounts) {}

void EquipmentWorkEndpoints::loadRules() {
    namespace fs = std::filesystem;
    const fs::path tables = fs::path(dataDir_) / "tables";
    rapidjson::Document master = ruleTable(tables / "master" / "equipment_master.json");
    for (const auto& member : master.GetObject()) {
        const rapidjson::Value& row = member.value;
        if (!row.IsObject()) continue;
        pieces_[numberOf(row, "equipment_id")] = {numberOf(row, "sell_money"), numberOf(row, "hide_lv"),
                                                  static_cast<int>(numberOf(row, "rarity")),
                                                  static_cast<int>(numberOf(row, "slot_num")),
                                                  numberOf(row, "slot_enchant_id")};
    }
    rapidjson::Document refining = ruleTable(tables / "ini" / "equipment" / "refining" / "use_money.json");
    for (const auto& member : refining.GetObject()) {
        // The outer key is the rarity, taken from the member name; the inner key is the level
        // being reached, as refine looks it up.
        if (member.value.IsObject()) refiningMoney_[std::atoi(member.name.GetString())] = RowJson::wholeNumbers(member.value);
    }
    rapidjson::Document enchanting = ruleTable(tables / "ini" / "equipment" / "slot_enchant" / "use_money.json");
    if (enchanting.HasMember("base_use_money")) {
        for (const auto& [rarity, money] : RowJson::wholeNumbers(enchanting["base_use_money"])) enchantMoney_[static_cast<int>(rarity)] = money;
    }
    rapidjson::Document campain = ruleTable(tables / "ini" / "equipment" / "campain.json");
    auto window = [&](const char* name) {
        if (!campain.HasMember(name)) return Window{-1, -1};  // a window the table lacks never opens
        return Window{unixTimeOf(campain[name], "start_date"), unixTimeOf(campain[name], "end_date")};
    };
    refiningSale_ = window("refining_sale");
    enchantSale_ = window("enchant_sale");
    rapidjson::Document tickets = ruleTable(tables / "ini" / "item" / "ticket" / "item_id.json");
    // An id of 0 switches tickets off in refine.
    refiningTicketId_ = numberOf(tickets, "equipment_refining_id");
}

// A start of -1 is never open, and a window with both ends 0 is open at all times. Otherwise the
// end is excluded: with 100 to 200, 199 is open and 200 is closed. A start of 0 with a real end is
// open until that end.
bool EquipmentWorkEndpoints::isOpen(const Window& window) {
    if (window.start < 0) return false;
    if (window.start <= 0 && window.end <= 0) return true;
    const long long now = ServerClock::shared().now();
    return window.start <= now && now < window.end;
}

void EquipmentWorkEndpoints::addRoutes(RouteTable& routes) {
    routes.changes(kSellPath, [this](const ApiRequest& r) {
        std::call_once(loaded_, [this] { loadRules(); });
        return Answer::orRefused(sell(r.ownId(), r.params()), "a piece is not the account's, locked or worn");
    });
    // Both routes take the same parameter and give the same refusal, so one loop makes them; the
    // refining flag is fixed per route by comparing the path as text.
    for (const char* path : {kRefiningPath, kSlotEnchantPath}) {
        routes.changes(path, [this, refining = path == std::string(kRefiningPath)](const ApiRequest& r) {
            std::call_once(loaded_, [this] { loadRules(); });
            const std::optional<long long> uId = r.number("equipment_id");
            std::optional<std::string> result;
            if (uId) result = refining ? refine(r.ownId(), *uId) : enchant(r.ownId(), *uId);
            return Answer::orRefused(std::move(result), "the piece is not the account's, at its top, or too dear");
        });
    }
}

// Gives a parsed copy: changing it does not touch the account, which is what storePiece is for.
std::optional<rapidjson::Document> EquipmentWorkEndpoints::pieceOf(int ownId, long long uId) {
    return RowJson::findRow(accounts_.rows(ownId, "user_equipment"), "u_id", uId);
}

// Applies the change to the account's current row rather than to the copy pieceOf gave, and
// returns the new text, empty if no row has the u_id.
std::string EquipmentWorkEndpoints::storePiece(int ownId, long long uId,
                                               const std::function<void(rapidjson::Document&)>& change) {
    std::string stored;
    accounts_.editRows(ownId, "user_equipment", [&](std::vector<std::string>& rows) {
        std::optional<std::string> text = RowJson::changeRow(rows, "u_id", uId, change);
        if (text) stored = *text;
        return text.has_value();
    });
    return stored;
}

// Fails, with left at 0, when adjust gives no balance back. A gold of 0 charges nothing and just
// fetches the balance.
bool EquipmentWorkEndpoints::takeGold(int ownId, long long gold, long long& left) {
    const std::optional<long long> after = accounts_.adjust(ownId, "user_data", "game_money", -gold);
    left = after.value_or(0);
    return after.has_value();
}

bool EquipmentWorkEndpoints::takeItem(int ownId, long long itemId) {
    return accounts_.editRows(ownId, "user_item",
                              [&](std::vector<std::string>& rows) { return RowJson::takeOne(rows, "item_id", itemId); });
}

std::optional<std::string> EquipmentWorkEndpoints::sell(int ownId, const rapidjson::Document& params) {
    const std::string list = params.HasMember("list") && params["list"].IsString() ? params["list"].GetString() : "";
    const std::optional<std::vector<long long>> ids = RowJson::positiveList(list);
    if (!ids || ids->empty() || ids->size() > kSellMax) return std::nullopt;
    // Ids repeated in the list collapse here, so a piece named twice counts once.
    const std::set<long long> selling(ids->begin(), ids->end());
    std::set<long long> worn;
    // A character row's equipment_id holds the worn piece's u_id, not a master id, so this set
    // compares directly with the u_ids in the list.
    for (const std::string& text : accounts_.rows(ownId, "user_character")) worn.insert(numberOf(parsed(text), "equipment_id"));
    long long gold = 0;
    long long rings = 0;
    const auto price = [this](const rapidjson::Value& row) {
        const Piece& piece = pieces_[numberOf(row, "equipment_id")];
        // In 32-bit integers, as the game shows it.
        const int base = static_cast<int>(piece.sellMoney + numberOf(row, "lv") + piece.hideLv);
        // With sell_money 20, lv 3 and hide_lv 7 the base is 30 and the piece pays 900 gold.
        return std::pair<long long, long long>(base * base, piece.rarity == kRingRarity ? 1 : 0);
    };
    // gold and rings are totalled during the edit and paid out below only if it succeeds, so a
    // refused sale pays nothing.
    const bool sold = accounts_.editRows(ownId, "user_equipment", [&](std::vector<std::string>& rows) {
        return RowJson::sellRows(rows, selling, worn, price, gold, rings);
    });
    if (!sold) return std::nullopt;
    const AccountStore::Purse purse = accounts_.pay(ownId, gold, rings).value_or(AccountStore::Purse{});
    const long long money = purse.gold;
    const long long ringNum = purse.rings;
    return "{\"game_money\":" + std::to_string(money) + ",\"ring_num\":" + std::to_string(ringNum) +
           ",\"equipment\":" + accounts_.numberedRows(ownId, "user_equipment") +
           ",\"card\":" + accounts_.numberedRows(ownId, "user_card") + "}";
}

std::optional<std::string> EquipmentWorkEndpoints::refine(int ownId, long long uId) {
    std::optional<rapidjson::Document> row = pieceOf(ownId, uId);
    if (!row) return std::nullopt;
    const long long lv = numberOf(*row, "lv");
    if (lv >= kRefiningMax) return std::nullopt;
    bool paid = false;
    long long money = 0;
    // A ticket is tried first and used up in place of the price; takeGold with 0 then only
    // supplies the balance for the answer.
    if (refiningTicketId_ != 0 && takeItem(ownId, refiningTicketId_)) {
        paid = takeGold(ownId, 0, money);
    } else {
        const Piece& piece = pieces_[numberOf(*row, "equipment_id")];
        const auto byRarity = refiningMoney_.find(piece.rarity);
        long long price = 0;
        if (byRarity != refiningMoney_.end()) {
            // Priced by the level to be reached: a piece at lv 4 looks up 5. Without an entry for
            // its rarity or level the price stays 0.
            const auto byLevel = byRarity->second.find(lv + 1);
            if (byLevel != byRarity->second.end()) price = byLevel->second;
        }
        // Half price with the fraction cut off: 1251 becomes 625.
        if (isOpen(refiningSale_)) price = static_cast<long long>(static_cast<float>(price) * 0.5f);
        paid = takeGold(ownId, price, money);
    }
    if (!paid) return std::nullopt;
    // Both numbers are read from the row being changed: lv 4 with total_attack 120 becomes lv 5
    // with 125.
    const std::string data = storePiece(ownId, uId, [](rapidjson::Document& piece) {
        setNumber(piece, "lv", numberOf(piece, "lv") + 1);
        setNumber(piece, "total_attack", numberOf(piece, "total_attack") + kRefiningAttack);
    });
    return "{\"flg\":true,\"data\":" + data + ",\"game_money\":" + std::to_string(money) +
           ",\"item\":" + accounts_.numberedRows(ownId, "user_item") + "}";
}

std::optional<std::string> EquipmentWorkEndpoints::enchant(int ownId, long long uId) {
    std::optional<rapidjson::Document> row = pieceOf(ownId, uId);
    if (!row) return std::nullopt;
    const Piece& piece = pieces_[numberOf(*row, "equipment_id")];
    // A slot_enchant_id is the equipment_id of the next form. 0 means there is none, and an id the
    // master lacks is refused before gold is taken.
    if (piece.slotEnchantId == 0 || !pieces_.count(piece.slotEnchantId)) return std::nullopt;
    const auto base = enchantMoney_.find(piece.rarity);
    // With hide_lv 10, slot_num 1 and a base of 100 the price is 10 * 2 * 100 = 2000, or 1000 in
    // the sale. A rarity missing from the table costs 0.
    long long price = piece.hideLv * (piece.slotNum + 1) * (base == enchantMoney_.end() ? 0 : base->second);
    if (isOpen(enchantSale_)) price = static_cast<long long>(static_cast<float>(price) * 0.5f);
    long long money = 0;
    if (!takeGold(ownId, price, money)) return std::nullopt;
    const long long next = piece.slotEnchantId;
    // Only the master id changes, so the piece keeps its u_id, lv, total_attack and slotted cards.
    const std::string data =
        storePiece(ownId, uId, [next](rapidjson::Document& changed) { setNumber(changed, "equipment_id", next); });
    return "{\"flg\":true,\"data\":" + data + ",\"game_money\":" + std::to_string(money) + "}";
}
