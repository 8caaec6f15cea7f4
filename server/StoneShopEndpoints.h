#pragma once

#include <optional>
#include <string>

#include "Answer.h"

class AccountStore;
class ApiRequest;
class RouteTable;
class Fixtures;
class ReceiptSignature;

// The battle's continue and its in-battle stone purchase, answered from the requesting account:
// - "/quest/continue.php" pays one continue with a continue ticket while the account holds one
//   (the item the rule table "/item/ticket/item_id" names "continue_id"), else with kContinueStones
//   paid stones ("user_data" "real_money_point"); it answers the fixture's "entry" with the account's
//   "item" table and "point" (the stones left). An account with neither is refused.
// - the billing bridge's two endpoints answer plain JSON (the bridge hands the text on as it is,
//   without the game's envelope): "/shop/stone/googleplay/create_dev_payload.php" the fixture's
//   payload, and "/shop/stone/googleplay/apply_point.php" {"receipt": the store's purchase JSON}
//   credits the pack of the receipt's "productId" (the packs of the fixture
//   "/shop/stone/get_purchase_config.php") to "real_money_point" and its price to
//   "now_month_purchase", answering {"apply_point", "now_month_purchase", "point"}. Only a
//   receipt the store signed ("signature" beside it, checked with the store's public key) pays,
//   and each purchase (order id and purchase token) pays once, to one account. A receipt that
//   does not check, was paid before, or is not a purchase of a known pack applies 0.
class StoneShopEndpoints {
public:
    static constexpr const char* kContinuePath = "/quest/continue.php";
    static constexpr const char* kPurchaseConfigPath = "/shop/stone/get_purchase_config.php";
    static constexpr const char* kDevPayloadPath = "/shop/stone/googleplay/create_dev_payload.php";
    static constexpr const char* kApplyPointPath = "/shop/stone/googleplay/apply_point.php";
    // A continue's price in paid stones (the server's business: the client asks for one or more).
    static constexpr long long kContinueStones = 5;

    StoneShopEndpoints(std::string dataDir, AccountStore& accounts, const Fixtures& fixtures,
                       const ReceiptSignature& storeKey);

    void addRoutes(RouteTable& routes);

private:
    int continueTicketId() const;
    Answer continueBattle(int ownId);
    Answer applyPoint(int ownId, const std::string& receipt, const std::string& signature);

    std::string dataDir_;
    AccountStore& accounts_;
    const Fixtures& fixtures_;
    const ReceiptSignature& storeKey_;
};
