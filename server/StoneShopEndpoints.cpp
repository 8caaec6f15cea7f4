/*
 * Answers the battle's continue and the credit for a store purchase, both against the account's
 * "real_money_point". A continue takes a ticket or stones first and then reads the account again,
 * so its reply carries what is left. A purchase must pass the signature check and then the claim
 * before its product is looked up among the packs. Whatever fails on that path leaves the credit
 * at 0, and the reply still reports the current totals.
 */
#include "StoneShopEndpoints.h"

#include <cstdio>
#include <vector>

#include <rapidjson/document.h>

#include "AccountStore.h"
#include "ApiRequest.h"
#include "RouteTable.h"
#include "Fixtures.h"
#include "ReceiptSignature.h"
#include "RowJson.h"

namespace {

using RowJson::compact;
using RowJson::numberOf;
using RowJson::setNumber;
using RowJson::textOf;

}  // namespace

StoneShopEndpoints::StoneShopEndpoints(std::string dataDir, AccountStore& accounts, const Fixtures& fixtures,
                                       const ReceiptSignature& storeKey)
    : dataDir_(std::move(dataDir)), accounts_(accounts), fixtures_(fixtures), storeKey_(storeKey) {}

void StoneShopEndpoints::addRoutes(RouteTable& routes) {
    routes.changes(kContinuePath, [this](const ApiRequest& r) { return continueBattle(r.ownId()); });
    // The billing bridge hands these replies on as they stand, without the game's envelope; the
    // payload holds nothing of the player.
    routes.deviceReads(kDevPayloadPath, [this](const ApiRequest&) {
        return Answer::plain(fixtures_.result(kDevPayloadPath, "{}").value_or("{}"));
    });
    // The receipt and the store's signature travel beside "data" in the form.
    routes.changes(kApplyPointPath, [this](const ApiRequest& r) {
        return applyPoint(r.ownId(), r.formField("receipt"), r.formField("signature"));
    });
}

// Gives 0 when the rule table does not parse; continueBattle then skips the tickets and goes
// straight to the stones.
int StoneShopEndpoints::continueTicketId() const {
    rapidjson::Document table;
    table.Parse(Fixtures::readFile(dataDir_ + "/tables/ini/item/ticket/item_id.json").c_str());
    return table.HasParseError() ? 0 : RowJson::intOf(table, "continue_id");
}

Answer StoneShopEndpoints::continueBattle(int ownId) {
    rapidjson::Document reply;
    reply.Parse(fixtures_.result(kContinuePath, "{}").value_or("").c_str());
    // Checked before any payment, so a missing fixture costs the player neither ticket nor stones.
    if (reply.HasParseError() || !reply.IsObject()) return Answer::refused("the continue's battle is missing");
    const int ticketId = continueTicketId();
    // Takes one from the first ticket row that still has some. A row that reaches 0 stays in the
    // table, which is why the count is tested as well as the id.
    bool paid = ticketId > 0 && accounts_.editRows(ownId, "user_item", [&](std::vector<std::string>& rows) {
        for (std::string& text : rows) {
            rapidjson::Document row = RowJson::parsed(text);
            if (numberOf(row, "item_id") != ticketId || numberOf(row, "num") < 1) continue;
            setNumber(row, "num", numberOf(row, "num") - 1);
            text = compact(row);
            return true;
        }
        return false;
    });
    // Reached only when no ticket was spent, because the || stops at a paid continue. An adjust
    // without a value counts as not paid.
    paid = paid || accounts_.adjust(ownId, "user_data", "real_money_point", -kContinueStones).has_value();
    if (!paid) return Answer::refused("neither a continue ticket nor the stones");
    long long stones = 0;
    for (const std::string& text : accounts_.rows(ownId, "user_data")) {
        stones = numberOf(RowJson::parsed(text), "real_money_point");
        break;
    }
    rapidjson::Document items;
    items.Parse(accounts_.tableJson(ownId, "user_item").value_or("{}").c_str());
    if (items.HasParseError() || !items.IsObject()) items.SetObject();
    // The reply's "item" carries the table without its "update_time".
    if (items.HasMember("update_time")) items.RemoveMember("update_time");
    // AddMember appends without looking for the same name, so the fixture's own "item" has to go
    // first or the reply would hold two. The table is copied with the reply's allocator because it
    // was parsed into another document.
    if (reply.HasMember("item")) reply.RemoveMember("item");
    reply.AddMember("item", rapidjson::Value(items, reply.GetAllocator()), reply.GetAllocator());
    setNumber(reply, "point", stones);
    return Answer::result(compact(reply));
}

Answer StoneShopEndpoints::applyPoint(int ownId, const std::string& receipt, const std::string& signature) {
    rapidjson::Document purchase;
    purchase.Parse(receipt.c_str());
    const bool bought = !purchase.HasParseError() && purchase.IsObject() && textOf(purchase, "result") == "purchased";
    // Stays empty unless every check below passes, and an empty id credits nothing. The signature
    // is checked over the receipt's text as received, not over the parsed JSON, and before the
    // claim, so an unsigned receipt never marks an order as credited.
    std::string productId;
    if (!bought) {
        // A cancel or a receipt that is no purchase: nothing to pay, nothing to say.
    } else if (!storeKey_.verifies(receipt, signature)) {
        std::fprintf(stderr, "game_server: %s: the receipt is not signed by the store; nothing credited\n", kApplyPointPath);
    } else if (!accounts_.claimReceipt(ownId, textOf(purchase, "orderId"), textOf(purchase, "purchaseToken"))) {
        std::fprintf(stderr, "game_server: %s: the purchase was credited before (or names no order); nothing credited\n",
                     kApplyPointPath);
    } else {
        productId = textOf(purchase, "productId");
    }
    long long point = 0;
    long long price = 0;
    rapidjson::Document config;
    config.Parse(fixtures_.result(kPurchaseConfigPath, "{}").value_or("").c_str());
    rapidjson::Document packs;
    // The fixture holds the pack list as JSON text inside a string, hence the second parse.
    packs.Parse(textOf(config, "purchase").c_str());
    if (!productId.empty() && !packs.HasParseError() && packs.IsArray()) {
        for (const rapidjson::Value& pack : packs.GetArray()) {
            if (textOf(pack, "product") != productId) continue;
            point = numberOf(pack, "point");
            price = numberOf(pack, "price");
            break;
        }
    }
    // A negative amount would take stones away, so it becomes 0, and the price is then left out of
    // the month's total too. A pack of 50 points at price 480 adds 50 and 480; a refused receipt
    // adds 0 and 0, and both calls still return the totals for the reply.
    if (point < 0) point = 0;
    std::optional<long long> stones = accounts_.adjust(ownId, "user_data", "real_money_point", point);
    std::optional<long long> month = accounts_.adjust(ownId, "user_data", "now_month_purchase", point > 0 ? price : 0);
    if (!stones || !month) return Answer::refused("the account has no player record");
    rapidjson::Document reply;
    reply.SetObject();
    setNumber(reply, "apply_point", point);
    setNumber(reply, "now_month_purchase", *month);
    setNumber(reply, "point", *stones);
    return Answer::plain(compact(reply));
}
