#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include <rapidjson/document.h>

class AccountStore;
class ApiRequest;
class RouteTable;

// The avatar endpoints, answered from the requesting account's rows:
// - "/item_data/avatar/equipment_conf.php" {"id": an avatar's u_id, 0 to empty the slot, "kind":
//   the slot 0 to 3} wears the avatar in the slot of "user_avatar_equipment"; answers that record
//   as "equipment". An avatar the player does not own, or whose master "kind" is not the slot's,
//   is refused.
// - "/item_data/avatar/lock_conf.php" {"u_id"} toggles the avatar's "lock_flg"; answers the row
//   as "data".
// - "/item_data/avatar/sell_conf.php" {"list": u_ids joined by ","} removes the avatars and pays
//   each one's master "sell_money" in gold and "ring_num" in rings into "user_data"; answers
//   {"game_money", "ring_num", "avatar"}. More than ten, one not owned, locked, worn, or one that
//   fetches nothing sells nothing and is refused.
// - "/item_data/avatar/copy_conf.php" {"base_id", "copy_id"} gives the base avatar the copy's
//   "base_avatar_id" (the copy keeps its own); "/item_data/avatar/default_conf.php" {"base_id"}
//   gives the avatar its own "avatar_id" back. Each takes one of its ticket (the rule table
//   "/item/ticket/item_id": "sewing_id", "avatar_default_id") when one is held, else kStonePrice
//   stones; answers {"avatar", "point": the stones left, "item"}. Avatars not owned, the base as its
//   own copy, a sewing or restore that changes nothing, or a price the player cannot pay are
//   refused (the picker alone keeps the copy to the base's kind).
class AvatarEndpoints {
public:
    static constexpr const char* kEquipmentPath = "/item_data/avatar/equipment_conf.php";
    static constexpr const char* kLockPath = "/item_data/avatar/lock_conf.php";
    static constexpr const char* kSellPath = "/item_data/avatar/sell_conf.php";
    static constexpr const char* kCopyPath = "/item_data/avatar/copy_conf.php";
    static constexpr const char* kDefaultPath = "/item_data/avatar/default_conf.php";
    // The stones a sewing or a restore costs without a ticket.
    static constexpr long long kStonePrice = 10;

    AvatarEndpoints(std::string dataDir, AccountStore& accounts);

    void addRoutes(RouteTable& routes);

private:
    struct Avatar {
        int kind = 0;
        long long sellMoney = 0;
        long long ringNum = 0;
    };
    void loadMasters();
    std::optional<std::string> equip(int ownId, const rapidjson::Document& params);
    std::optional<std::string> lock(int ownId, const rapidjson::Document& params);
    std::optional<std::string> sell(int ownId, const rapidjson::Document& params);
    // Sewing (copy u_id given) and the restore (none): the new "base_avatar_id" of the base.
    std::optional<std::string> carry(int ownId, long long baseUId, std::optional<long long> copyUId, long long ticketId);
    // The avatar's row, parsed; nothing when the account does not own it.
    std::optional<rapidjson::Document> avatarOf(int ownId, long long uId);
    // Takes one of the ticket, else the stone price; false (nothing taken) when neither can pay.
    bool pay(int ownId, long long ticketId, long long& stonesLeft);

    std::string dataDir_;
    AccountStore& accounts_;
    std::once_flag loaded_;
    std::map<long long, Avatar> avatars_;
    long long sewingTicketId_ = 0;
    long long defaultTicketId_ = 0;
};
