#pragma once

#include <optional>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "Answer.h"
#include "ArenaRooms.h"

class AccountStore;
class ApiRequest;
class RouteTable;
class RewardGiver;
class TableFixtures;

// The arena's scoring, answered from the account's "user_match" record:
// - "/match/result.php" {"add_soul", "result", "key"}: the soul total moves by "add_soul" (never
//   below 0) and the best total follows it; one more battle, and one more win for "result" 1; the
//   result joins the recent results (the last five kept); the class becomes the highest of
//   "match_class_master" whose "lvup_point" the total reaches, except that a win never lowers it
//   and a loss never raises it, and the lowest and highest classes reached follow; an owed
//   penalty is settled. Answers the record as "match".
//   The class rewards ("lvup_reward") of the classes reached for the first time and the middle
//   rewards ("middle_reward_point" with "middle_reward") whose point lies above the old best
//   total and within the new total are paid, of every kind (RewardGiver): the balances answered as
//   "game_money", "point", "ring_num" and "friend_point", the tables that changed under their keys
//   ("character", "equipment", "avatar", "material", "item", "card", "degree").
//   Refused (code 91) when "add_soul" or "result" is not a whole number or "result" is neither
//   0 nor 1, and for an account without the record.
//   A result already paid for the room its "key" names answers the record as it stands and pays
//   nothing more: one battle is scored once.
//   The server decides what a result is worth, not the game: "key" must name a room of the
//   player's world matching whose battle the real-time peer has reported (or the room of an owed
//   penalty, a lost match worth the penalty), and "result" and "add_soul" must be what that
//   outcome brings by the game's own count (resultWorth); anything else is refused and pays
//   nothing: code 93 for a room with no battle to pay, 91 for a claim that disagrees.
// - "/match/world_matching.php": an opponent from the stored players: of the other accounts that
//   keep an arena record, the one whose soul total lies nearest the player's (the lower own id
//   on a tie). Answers "host_own_id" (the opponent) and a new "room_key"; refused when nobody else
//   keeps a record. The room is kept in the store (ArenaRooms). "/match/world_matching_cancel.php"
//   {"key"} gives the player's room back while its battle is undecided.
// - The real-time peer reads a matched room's opening state (roomState): both sides' first
//   parties from the stored characters, the player as the room's first side; and reports how
//   its battle ended (reportOutcome).
// The ranking changes nothing and answers its fixture.
class ArenaEndpoints {
public:
    static constexpr const char* kResultPath = "/match/result.php";
    static constexpr const char* kWorldMatchingPath = "/match/world_matching.php";
    static constexpr const char* kWorldMatchingCancelPath = "/match/world_matching_cancel.php";
    static constexpr const char* kTable = "user_match";
    // How many recent results the record keeps.
    static constexpr size_t kLatestResults = 5;
    // The hit points of an arena commander, who stands behind the party.
    static constexpr int kCommanderHp = 900;

    ArenaEndpoints(AccountStore& accounts, const TableFixtures& tables, RewardGiver& giver);

    void addRoutes(RouteTable& routes);

    // The opening state of a room the world matching made ({"chara_status", "action_order",
    // "skill_gauge"} in the real-time server's terms); none for a room it did not make.
    std::optional<std::string> roomState(const std::string& key);
    // The peer's report of a room's end ({"key", "result": 1 the player won, 2 lost,
    // "chara_status": the statuses after the deciding action}): an HTTP status, 200 when kept,
    // 400 for a report it cannot read, 404 for a room nobody matched, 409 for one reported
    // otherwise before.
    int reportOutcome(const std::string& body);

private:
    // What a result of the room must claim: won or lost, and the soul it brings.
    struct Worth {
        bool won = false;
        int addSoul = 0;
    };

    Answer matchResult(const ApiRequest& request);
    Answer worldMatching(const ApiRequest& request);
    Answer worldMatchingCancel(const ApiRequest& request);
    // The combatants of one side: its commander and its first party, by the stored characters.
    void addSide(rapidjson::Document& state, rapidjson::Value& statuses, int ownId, const char* commanderType,
                 const char* partyType);
    // The class a soul total stands in.
    int classFor(int totalPoint) const;
    // The soul of a decided room by the game's count: the owed penalty, else the class's
    // "win_point" or "lose_point", times one plus the bonus rate of what the battle showed
    // (0.5 for a win with everyone standing, 0.2 for a cleared field), in single precision and
    // truncated toward zero.
    Worth resultWorth(const rapidjson::Value& record, const ArenaRooms::Room& room) const;
    // The reward entries ("kind:id:count") a total's move pays: the class rewards of the classes
    // above the old best up to the new class, and the middle rewards above the old best total
    // up to the new total.
    std::vector<std::string> rewardsFor(int oldMaxClass, int newClass, int oldMaxPoint, int newTotal) const;
    // Pays the entries into the account; the reply's keys of what changed, each with its leading
    // comma.
    std::string pay(int ownId, const std::vector<std::string>& rewards);

    AccountStore& accounts_;
    const TableFixtures& tables_;
    RewardGiver& giver_;
    ArenaRooms rooms_;
};
