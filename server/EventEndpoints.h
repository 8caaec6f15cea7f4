#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <rapidjson/document.h>

class AccountStore;
class RewardGiver;
class ApiRequest;
class RouteTable;

// The limited-time events' endpoints, each with {"id": an event period ("u_id" of
// event_management_master)}, answered from the account's "user_event" rows (and "user_quest"
// where the reply carries it); a period the master lacks is refused (code 91).
// - "/event/plans_conf.php" {"id", "flg"}: sets the row's "plan" to flg (0 or 1; a missing row
//   is added); answers {"event", "quest"}.
// - "/event/regist_data.php": adds the player's row of the event when missing; answers
//   {"event", "quest"}.
// - "/event/mission_conf.php": reports once the event's missions the account's
//   "user_event_mission" record holds as not yet reported (a table of the server's own): answers
//   {"event", "clear_mission_ids": {"0": id, ...}} and marks them reported.
// - "/event/point_change_conf.php" {"index", "id"}: exchanges item `index` of the event's point
//   table when it is listed, not used up (its limit, when 1 or more, against the row's
//   "change_item_cnt") and paid by the points held: lowers "point", counts the exchange, gives
//   the item (gold to "user_data" "game_money", a material to "user_material", an item to
//   "user_item"; other kinds are counted but not kept) and answers {"event"} with the table it
//   changed ("game_money", "material" or "item"). Anything else is refused (code 91) and changes
//   nothing.
// - "/event/point_reward_conf.php" {"id"}: gives the point rewards ("reward_data" of the event's
//   point table: "total,reward" joined by "_") whose total the row's "total_point" reaches, past
//   those "point_reward_index" counts as given; answers {"event"} and what they changed.
class EventEndpoints {
public:
    static constexpr const char* kPlansPath = "/event/plans_conf.php";
    static constexpr const char* kRegistDataPath = "/event/regist_data.php";
    static constexpr const char* kMissionConfPath = "/event/mission_conf.php";
    static constexpr const char* kPointChangePath = "/event/point_change_conf.php";
    static constexpr const char* kPointRewardPath = "/event/point_reward_conf.php";

    EventEndpoints(std::string dataDir, AccountStore& accounts, RewardGiver& giver);

    void addRoutes(RouteTable& routes);

private:
    struct Exchange {
        long long cost = 0;
        int kind = 0;
        long long id = 0;
        long long count = 0;
        long long limit = 0;
    };
    struct Event {
        int pointId = 0;
    };
    void loadMasters();
    // The result JSON of the request; nothing for a refusal.
    std::optional<std::string> respond(const ApiRequest& request);
    // The account's table as the game reads it, or "{}".
    std::string table(int ownId, const std::string& name);
    // Changes the player's row of the event (added when missing); false when `change` declines.
    bool editEventRow(int ownId, int eventId, const std::function<bool(rapidjson::Document&)>& change);
    std::optional<std::string> pointChange(int ownId, int eventId, const rapidjson::Document& params);
    std::optional<std::string> missions(int ownId, int eventId);
    // Gives the point rewards the row's total reaches beyond those given; the event and what changed.
    std::string pointRewards(int ownId, int eventId);
    // Adds `count` to the row of `id` in an account table of counted things ("num").
    bool addCount(int ownId, const std::string& name, const char* idColumn, long long id, long long count);

    std::string dataDir_;
    AccountStore& accounts_;
    RewardGiver& giver_;
    std::once_flag loaded_;
    std::map<int, int> periodEvents_;            // u_id -> event_id
    std::map<int, Event> events_;                // event_id -> event
    std::map<int, std::vector<Exchange>> exchanges_;  // point_id -> exchange items
    std::map<int, std::vector<std::pair<long long, std::string>>> pointRewards_;  // point_id -> (total, reward)
    std::map<int, int> missionEvents_;           // mission_id -> event_id
};
