#pragma once

#include <optional>
#include <string>
#include <vector>

#include <rapidjson/document.h>

class AccountStore;
class RouteTable;
class Fixtures;

// The item and avatar shop, the ring exchange and the character box expansion, answered from the
// requesting account; the offers come from the fixtures ("/shop/item/get_purchase_config.php",
// "/shop/ring/get_exchange_config.php"), what they change from the account's rows:
// - stones: "user_data" "real_money_point" is the whole balance, its column "pay_stone" the paid
//   part (the rest is free). A purchase spends free stones first; a paid-only offer spends paid ones.
// - "/shop/item/get_purchase_config.php": the offers, the avatar offers the account does not own
//   yet, and "pay_stone", "free_stone".
// - "/shop/item/purchase.php" {"order_id"}: pays the item offer and adds its items to "user_item"
//   (an offer marked "to_present" sends them to "user_present"); answers the item's row,
//   "pay_stone", "free_stone" and "is_present". Too few stones answer {"error"}.
// - "/shop/item/purchase_avatar.php" {"order_id"}: pays an avatar offer still open and adds its
//   avatar (or every avatar of its set) to "user_avatar"; answers the avatar table, the stones
//   and the offers still open as "config".
// - "/shop/ring/get_exchange_config.php": the ring offers and the book offers of books the account
//   lacks, each list as JSON text, and "campaign".
// - "/shop/ring/exchange.php" {"order_id"}: spends "ring_num" on a ring offer; items go to
//   "user_item", materials to "user_material", other rewards to "user_present"; answers "result"
//   1, "user" ("data" and the changed tables), "product" and "did_present". Too few rings, or an
//   unknown offer, answer "result" 0.
// - "/shop/ring/exchange_gosutini.php" {"order_id": book id}: spends rings on a book offer and adds
//   the book to "user_book"; answers "price", "book_data" and the book offers left ("data_src").
// - "/ini/get_ini_data.php" {"name": "/shop/expansion.ini"}: the expansion's rule ("price",
//   "append", "max").
// - "/shop/expansion.php": pays "price" stones for "append" more "character_max" up to "max";
//   answers the player record. Refused (code 91) past the cap or without the stones.
class ShopEndpoints {
public:
    static constexpr const char* kItemConfigPath = "/shop/item/get_purchase_config.php";
    static constexpr const char* kItemPurchasePath = "/shop/item/purchase.php";
    static constexpr const char* kAvatarPurchasePath = "/shop/item/purchase_avatar.php";
    static constexpr const char* kRingConfigPath = "/shop/ring/get_exchange_config.php";
    static constexpr const char* kRingExchangePath = "/shop/ring/exchange.php";
    static constexpr const char* kBookExchangePath = "/shop/ring/exchange_gosutini.php";
    static constexpr const char* kIniDataPath = "/ini/get_ini_data.php";
    static constexpr const char* kExpansionPath = "/shop/expansion.php";
    static constexpr const char* kExpansionIni = "/shop/expansion.ini";
    static constexpr const char* kShortageMessage = "ruzが足りません。";

    ShopEndpoints(std::string dataDir, AccountStore& accounts, const Fixtures& fixtures);

    void addRoutes(RouteTable& routes);

private:
    struct Stones {
        long long paid = 0;
        long long free = 0;
    };

    std::optional<std::string> itemConfig(int ownId);
    std::optional<std::string> purchaseItem(int ownId, long long orderId);
    std::optional<std::string> purchaseAvatar(int ownId, long long orderId);
    std::optional<std::string> ringConfig(int ownId);
    std::optional<std::string> exchangeRing(int ownId, long long orderId);
    std::optional<std::string> exchangeBook(int ownId, long long bookId);
    std::optional<std::string> expand(int ownId, int& code);

    Stones stones(int ownId);
    // Spends the price (paid stones only when `paidOnly`); false, changing nothing, when short.
    bool pay(int ownId, long long price, bool paidOnly);
    // Spends the price in rings; false, changing nothing, when short.
    bool spendRings(int ownId, long long price);
    // The avatar offers whose avatars the account does not hold yet.
    rapidjson::Value openAvatarOffers(int ownId, rapidjson::Document& doc, const rapidjson::Value& offers);
    rapidjson::Value openBookOffers(int ownId, rapidjson::Document& doc, const rapidjson::Value& offers);
    std::vector<int> avatarsOf(const rapidjson::Value& offer) const;
    rapidjson::Document fixture(const char* path) const;
    rapidjson::Document expansionRule() const;

    std::string dataDir_;
    AccountStore& accounts_;
    const Fixtures& fixtures_;
};
