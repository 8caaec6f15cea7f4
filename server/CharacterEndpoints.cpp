/*
 * Sells a player's characters and changes the lock or seen mark on one of them, working on the
 * account's stored rows. A sale gathers the characters in use, has the shared row helper remove
 * the chosen ones and price them through price, and pays the total once the removal has succeeded.
 * The price tables are read from disk once, on the first sale; the two mark changes do without
 * them.
 */
#include "CharacterEndpoints.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <vector>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "AccountStore.h"
#include "ApiRequest.h"
#include "RouteTable.h"
#include "Fixtures.h"
#include "RowJson.h"

namespace {

// Most u_ids one sale may list; the refusal text in sell names the same limit in words.
constexpr size_t kSellMax = 10;

using RowJson::compact;
using RowJson::numberOf;
using RowJson::parsed;
using RowJson::setNumber;

// Turns an object with numeric keys into a map. A missing key or a table that is no object gives
// an empty map, which price treats as no value for any rarity.
std::map<int, long long> intMap(const rapidjson::Value& table, const char* key) {
    std::map<int, long long> out;
    if (!table.IsObject() || !table.HasMember(key)) return out;
    for (const auto& [number, value] : RowJson::wholeNumbers(table[key])) out[static_cast<int>(number)] = value;
    return out;
}

}  // namespace

CharacterEndpoints::CharacterEndpoints(std::string dataDir, AccountStore& accounts)
    : dataDir_(std::move(dataDir)), accounts_(accounts) {}

// Fills the maps that price reads. It has to run through loaded_, as sell does, before the first
// price is worked out.
void CharacterEndpoints::loadRules() {
    namespace fs = std::filesystem;
    const fs::path tables = fs::path(dataDir_) / "tables";
    rapidjson::Document master = parsed(Fixtures::readFile((tables / "master" / "character_master.json").string()));
    for (const auto& member : master.GetObject()) {
        if (!member.value.IsObject()) continue;
        const int id = static_cast<int>(numberOf(member.value, "character_id"));
        masters_[id] = {static_cast<int>(numberOf(member.value, "rarity")), numberOf(member.value, "none_ring_flg") != 0};
    }
    rapidjson::Document sell = parsed(Fixtures::readFile((tables / "ini" / "character" / "sell_config.json").string()));
    baseSellValue_ = intMap(sell, "base_sell_value");
    fixedSell_ = intMap(sell, "character_sell");
    rapidjson::Document ring = parsed(Fixtures::readFile((tables / "ini" / "character" / "ring_config.json").string()));
    sellRing_ = intMap(ring, "sell_ring");
}

// Gives gold and rings for one row. A fixed price for the character replaces the formula, so level
// and "limit_num" then play no part; the rings still follow the rarity, and are 0 for a character
// flagged as giving none.
std::pair<long long, long long> CharacterEndpoints::price(const rapidjson::Value& row) const {
    const int characterId = static_cast<int>(numberOf(row, "character_id"));
    auto master = masters_.find(characterId);
    const Master m = master == masters_.end() ? Master{} : master->second;
    long long gold = 0;
    if (auto fixed = fixedSell_.find(characterId); fixed != fixedSell_.end()) {
        gold = fixed->second;
    } else {
        auto base = baseSellValue_.find(m.rarity);
        const float b = base == baseSellValue_.end() ? 0.0f : static_cast<float>(base->second);
        const float rate = static_cast<float>(numberOf(row, "lv")) / 250.0f + 1.0f;
        const float square = 4.0f * b * b;
        // With a base of 10, lv 50 and limit_num 2, rate is 50 / 250 + 1 = 1.2 and square is 4 *
        // 10 * 10 = 400, so gold is 480 + 960 = 1440. The sum is worked in float and rounded once
        // at the end; double could tip some results to another whole number.
        gold = std::lround(rate * square + rate * (static_cast<float>(numberOf(row, "limit_num")) * square));
    }
    auto ring = sellRing_.find(m.rarity);
    const long long rings = m.noRing || ring == sellRing_.end() ? 0 : ring->second;
    return {gold, rings};
}

void CharacterEndpoints::addRoutes(RouteTable& routes) {
    routes.changes(kSellPath, [this](const ApiRequest& r) { return sell(r); });
    routes.changes(kLockPath, [this](const ApiRequest& r) { return changeRow(r, true); });
    routes.changes(kNewPath, [this](const ApiRequest& r) { return changeRow(r, false); });
}

// Serves both the lock and the seen route; the flag picks the change and the form of the answer.
// The lock route returns the whole row, the other just the u_id.
Answer CharacterEndpoints::changeRow(const ApiRequest& request, bool lock) {
    const std::optional<long long> uId = request.number("u_id");
    if (!uId) return Answer::refused("\"u_id\" is no number");
    std::optional<std::string> answered;
    accounts_.editRows(request.ownId(), "user_character", [&](std::vector<std::string>& rows) {
        answered = RowJson::lockOrSeeRow(rows, *uId, lock);
        // The edit reports a change only when the helper found the row; otherwise answered stays
        // empty and the request is refused.
        return answered.has_value();
    });
    if (!answered) return Answer::refused("the account has no such character");
    if (lock) return Answer::result("{\"data\":" + *answered + "}");
    return Answer::result("{\"uid\":" + std::to_string(*uId) + "}");
}

Answer CharacterEndpoints::sell(const ApiRequest& request) {
    std::call_once(loaded_, [this] { loadRules(); });
    const int ownId = request.ownId();
    std::optional<std::vector<long long>> ids = RowJson::positiveList(request.text("list"));
    if (!ids || ids->empty() || ids->size() > kSellMax) return Answer::refused("\"list\" is not one to ten u_ids");
    // As a set, a u_id listed twice counts as one character to sell.
    const std::set<long long> selling(ids->begin(), ids->end());
    // What may not be sold: party members and invasion teams.
    std::set<long long> kept;
    // Both tables name their members in the same five columns, so one loop collects the u_ids that
    // the sale must leave alone.
    for (const char* table : {"user_party", "user_invasion"}) {
        for (const std::string& text : accounts_.rows(ownId, table)) {
            rapidjson::Document row = parsed(text);
            for (const char* key : {"id1", "id2", "id3", "id4", "id5"}) kept.insert(numberOf(row, key));
        }
    }
    long long gold = 0;
    long long rings = 0;
    const bool sold = accounts_.editRows(ownId, "user_character", [&](std::vector<std::string>& rows) {
        // The helper gets gold and rings by reference for the totals, and calls back into price
        // for the worth of a row.
        return RowJson::sellRows(rows, selling, kept, [this](const rapidjson::Value& row) { return price(row); }, gold,
                                 rings);
    });
    // Returning here, ahead of the payment, keeps a refused sale from paying anything.
    if (!sold) return Answer::refused("a character is not the account's, or locked, in a party or away");
    const AccountStore::Purse purse = accounts_.pay(ownId, gold, rings).value_or(AccountStore::Purse{});
    const long long money = purse.gold;
    const long long ringNum = purse.rings;
    // Read after the payment; an account without a status row answers an empty object.
    const std::vector<std::string> status = accounts_.rows(ownId, "user_status");
    return Answer::result("{\"game_money\":" + std::to_string(money) + ",\"ring_num\":" + std::to_string(ringNum) +
                          ",\"status\":" + (status.empty() ? std::string("{}") : status.front()) + "}");
}
