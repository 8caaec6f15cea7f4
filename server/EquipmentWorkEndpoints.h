#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include <rapidjson/document.h>

class AccountStore;
class ApiRequest;
class RouteTable;

// The equipment sale, refining and slot enchanting, answered from the requesting account's rows:
// - "/item_data/equipment/sell_conf.php" {"list": u_ids joined by ","} removes the pieces from
//   "user_equipment" and pays each one's (master "sell_money" + "lv" + master "hide_lv") squared
//   in gold and a ring for a rarity-3 piece into "user_data"; answers {"game_money", "ring_num",
//   "equipment", "card"}. A list of more than ten, or naming a piece the player does not own,
//   one that is locked or one a character wears, sells nothing and is refused.
// - "/item_data/equipment/refining_conf.php" {"equipment_id": a piece's u_id} raises the piece's
//   "lv" by one (its "total_attack" by 5) for one refining ticket when the player holds one, else
//   for the gold of the rule table "/equipment/refining/use_money" at (rarity, lv + 1), halved
//   while the "refining_sale" window of "/equipment/campain" is open; answers {"flg": true,
//   "data": the row, "game_money", "item": the player's items}. A piece at 10, or a price the
//   player cannot pay, is refused. The local server always succeeds; a failure ("flg" false) is
//   a scripted reply.
// - "/item_data/equipment/slot_enchant_conf.php" {"equipment_id": a piece's u_id} turns the piece
//   into its master's "slot_enchant_id" for hide_lv x (slot_num + 1) x the rarity's
//   "base_use_money" of "/equipment/slot_enchant/use_money" (halved while "enchant_sale" is
//   open); answers {"flg": true, "data": the row, "game_money"}. A piece that cannot be
//   enchanted, or a price the player cannot pay, is refused.
class EquipmentWorkEndpoints {
public:
    static constexpr const char* kSellPath = "/item_data/equipment/sell_conf.php";
    static constexpr const char* kRefiningPath = "/item_data/equipment/refining_conf.php";
    static constexpr const char* kSlotEnchantPath = "/item_data/equipment/slot_enchant_conf.php";

    EquipmentWorkEndpoints(std::string dataDir, AccountStore& accounts);

    void addRoutes(RouteTable& routes);

private:
    struct Piece {
        long long sellMoney = 0;
        long long hideLv = 0;
        int rarity = 0;
        int slotNum = 0;
        long long slotEnchantId = 0;
    };
    struct Window {
        long long start = 0;
        long long end = 0;
    };
    void loadRules();
    std::optional<std::string> sell(int ownId, const rapidjson::Document& params);
    std::optional<std::string> refine(int ownId, long long uId);
    std::optional<std::string> enchant(int ownId, long long uId);
    // Takes gold from the player record; false (nothing taken) when it holds less.
    bool takeGold(int ownId, long long gold, long long& left);
    // Takes one of the item; false (nothing taken) when none is held.
    bool takeItem(int ownId, long long itemId);
    // The piece's row, parsed; nothing when the account does not own it.
    std::optional<rapidjson::Document> pieceOf(int ownId, long long uId);
    // Replaces the piece's row by the changed one; the new row's text.
    std::string storePiece(int ownId, long long uId, const std::function<void(rapidjson::Document&)>& change);
    static bool isOpen(const Window& window);

    std::string dataDir_;
    AccountStore& accounts_;
    std::once_flag loaded_;
    std::map<long long, Piece> pieces_;
    std::map<int, std::map<long long, long long>> refiningMoney_;
    std::map<int, long long> enchantMoney_;
    long long refiningTicketId_ = 0;
    Window refiningSale_;
    Window enchantSale_;
};
