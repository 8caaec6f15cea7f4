#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include <rapidjson/document.h>

#include "StockSale.h"

class AccountStore;
class ApiRequest;
class RouteTable;

// The equipment box's and the cards' endpoints, answered from the requesting account's rows:
// - "/item_data/equipment/new_conf.php" {"u_id"} clears the piece's "new_flag"; answers "uid".
// - "/item_data/equipment/lock_conf.php" {"u_id"} toggles the piece's "lock_flg"; answers the
//   row as "data".
// - "/item_data/equipment/equipment_conf.php" {"character_id": a character's u_id,
//   "equipment_id": a piece's u_id, 0 to take the worn piece off} puts the piece on the
//   character and clears the piece's new mark; answers the character's row as "chara". A piece
//   another character wears, or one whose master "character_kind" is neither 0 nor the
//   character's kind, is refused.
// - "/item_data/card/card_conf.php" {"equipment_id", "card_id" (0 removes), "slot_index" 1 to the
//   piece's master "slot_num"}: a card set takes one copy from "user_card", and the card it
//   replaces (or removes) goes back; answers the whole "equipment" and "card" tables. A card the
//   player holds no copy of is refused.
// - "/item_data/card/sell_conf.php" {"list": card ids, "num_list": counts, both joined by ","}
//   takes the copies and pays the master "sell_money" and "sell_ring" of each; answers
//   {"game_money", "ring_num", "card"}. More copies than held sells nothing and is refused.
// Pieces, characters and cards the account does not own are refused.
class EquipmentEndpoints {
public:
    static constexpr const char* kNewPath = "/item_data/equipment/new_conf.php";
    static constexpr const char* kLockPath = "/item_data/equipment/lock_conf.php";
    static constexpr const char* kEquipPath = "/item_data/equipment/equipment_conf.php";
    static constexpr const char* kCardPath = "/item_data/card/card_conf.php";
    static constexpr const char* kCardSellPath = "/item_data/card/sell_conf.php";

    EquipmentEndpoints(std::string dataDir, AccountStore& accounts);

    void addRoutes(RouteTable& routes);

private:
    struct Piece {
        int characterKind = 0;
        int slotNum = 0;
    };
    void loadMasters();
    std::optional<std::string> changePiece(int ownId, long long uId, bool lock);
    std::optional<std::string> equip(int ownId, const rapidjson::Document& params);
    std::optional<std::string> setCard(int ownId, const rapidjson::Document& params);
    std::optional<std::string> sellCards(int ownId, const rapidjson::Document& params);

    std::string dataDir_;
    AccountStore& accounts_;
    std::once_flag loaded_;
    std::map<long long, Piece> pieces_;
    std::map<long long, int> characterKinds_;
    std::map<long long, StockSale::Price> cards_;
};
