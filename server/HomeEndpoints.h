#pragma once

#include "Answer.h"

class AccountStore;
class ApiRequest;
class Fixtures;
class MissionBook;
class RouteTable;

// The home screen's daily requests that read or change the player's data:
// - "/home/get_view_config.php": the notices' count ("unread") and the running campaigns' texts
//   ("campaign") as the service has them (the fixture), with the account's own "present" (presents
//   still receivable) and "is_cleared_mission" (a mission of the list reached and not yet claimed,
//   MissionBook).
// - "/home/perform_helper_bonus.php": the friend points other players' use of the account's
//   supporters earned ("reward_n", with the uses of each supporter "unit1_cnt" to "unit3_cnt"),
//   kept in "user_helper_bonus" (a table of the server's own) until paid: they join "user_data"
//   "friend_point" and the record goes; answers it with the points now held as "friend_pt" ({} when
//   there is none).
class HomeEndpoints {
public:
    static constexpr const char* kViewConfigPath = "/home/get_view_config.php";
    static constexpr const char* kHelperBonusPath = "/home/perform_helper_bonus.php";
    static constexpr const char* kHelperBonusTable = "user_helper_bonus";

    HomeEndpoints(AccountStore& accounts, const Fixtures& fixtures, MissionBook& missions)
        : accounts_(accounts), fixtures_(fixtures), missions_(missions) {}

    void addRoutes(RouteTable& routes);

private:
    Answer viewConfig(const ApiRequest& request);
    Answer helperBonus(const ApiRequest& request);

    AccountStore& accounts_;
    const Fixtures& fixtures_;
    MissionBook& missions_;
};
