#pragma once

#include "Answer.h"

class AccountStore;
class ApiRequest;
class RewardGiver;
class RouteTable;

// The ghosts of the story map, as the account's store holds them:
// - "/quest/get_ghost_data.php": the account's "user_ghost" rows as "data" and what the ghosts
//   left for the player, its "user_ghost_message" rows, as "message". Other players' snapshots
//   reach an account only through its store (the fixtures seed them); this server sends no new
//   ghost of its own.
// - "/quest/del_ghost_message_data.php" {"id"}: the message of that u_id is taken out (the game
//   has shown it and taken it out of its own table) and the reward it announced ("item_format")
//   is given, answered with what the giving changed; an id the account no longer holds changes
//   and gives nothing, as the game's resend of a shown message expects.
class GhostEndpoints {
public:
    static constexpr const char* kGhostDataPath = "/quest/get_ghost_data.php";
    static constexpr const char* kMessageDeletePath = "/quest/del_ghost_message_data.php";
    static constexpr const char* kGhostTable = "user_ghost";
    static constexpr const char* kMessageTable = "user_ghost_message";

    GhostEndpoints(AccountStore& accounts, RewardGiver& giver) : accounts_(accounts), giver_(giver) {}

    void addRoutes(RouteTable& routes);

private:
    Answer ghosts(const ApiRequest& request);
    Answer deleteMessage(const ApiRequest& request);
    // A table of the account as the game's batch sends it; {} when the account has none.
    std::string tableOf(int ownId, const char* table);

    AccountStore& accounts_;
    RewardGiver& giver_;
};
