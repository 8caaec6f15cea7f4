/*
 * Sells counted stock in three steps: parse the two lists, take the counts off the rows while
 * adding up the proceeds, then pay the total once. Nothing is paid unless every pair of id and
 * count went through. The reply is built last, so it shows the purse and the table after the sale.
 */
#include "StockSale.h"

#include <algorithm>
#include <vector>

#include "AccountStore.h"
#include "RowJson.h"

namespace {

std::string textOf(const rapidjson::Document& params, const char* key) {
    return params.HasMember(key) && params[key].IsString() ? params[key].GetString() : "";
}

}  // namespace

std::optional<std::string> StockSale::sell(int ownId, const rapidjson::Document& params,
                                           const std::map<long long, Price>& prices, const char* replyKey) {
    using RowJson::compact;
    using RowJson::numberOf;
    using RowJson::parsed;
    const std::optional<std::vector<long long>> ids = RowJson::positiveList(textOf(params, "list"));
    const std::optional<std::vector<long long>> counts = RowJson::positiveList(textOf(params, "num_list"));
    if (!ids || !counts || ids->size() != counts->size()) return std::nullopt;
    long long gold = 0;
    long long rings = 0;
    const bool sold = accounts_.editRows(ownId, table_, [&](std::vector<std::string>& rows) {
        // Each pair works on the rows as the pairs before it left them, so a repeated id adds up:
        // with 5 held, ids 7,7 and counts 2,3 leave 3, then 0, and the row goes. Counts 2,4 would
        // end at -1 and return false.
        for (size_t i = 0; i < ids->size(); ++i) {
            auto it = std::find_if(rows.begin(), rows.end(), [&](const std::string& text) {
                return numberOf(parsed(text), idColumn_) == (*ids)[i];
            });
            if (it == rows.end()) return false;
            rapidjson::Document row = parsed(*it);
            const long long left = numberOf(row, "num") - (*counts)[i];
            if (left < 0) return false;
            auto price = prices.find((*ids)[i]);
            // An id without a price still loses its count but adds nothing to the proceeds.
            if (price != prices.end()) {
                gold += price->second.money * (*counts)[i];
                rings += price->second.ring * (*counts)[i];
            }
            if (left == 0) {
                rows.erase(it);
            } else {
                RowJson::setNumber(row, "num", left);
                *it = compact(row);
            }
        }
        return true;
    });
    if (!sold) return std::nullopt;
    const AccountStore::Purse purse = accounts_.pay(ownId, gold, rings).value_or(AccountStore::Purse{});
    const long long money = purse.gold;
    const long long ringNum = purse.rings;
    return "{\"game_money\":" + std::to_string(money) + ",\"ring_num\":" + std::to_string(ringNum) + ",\"" + replyKey +
           "\":" + accounts_.numberedRows(ownId, table_) + "}";
}
