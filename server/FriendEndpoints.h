#pragma once

#include <optional>
#include <string>

#include <rapidjson/document.h>

class AccountStore;
class ApiRequest;
class RouteTable;
class TableFixtures;

// The friend endpoints, answered from the stored accounts. A relation lives on both sides: the
// applicant's "user_friend" row (apply kind 0) and the other player's (apply kind 1), made, made
// friends and taken away together in one change of the store. Lists and the search show the
// other players as their own stored accounts read (name, comment, level, title, last login, the
// chosen party's characters, the worn avatars); the relation's values (bond level, favourite mark,
// the pending entry's direction) come from the requester's row. The search finds a player by the
// public id the player's profile shows, the after-battle layer by the own id.
//
// Rows carry one column of the server's own beside the table's: "is_lock", the favourite mark,
// which keeps a friend from being deleted.
class FriendEndpoints {
public:
    static constexpr const char* kFriendsPath = "/friend/get_friends_data.php";
    static constexpr const char* kPendingPath = "/friend/get_pending_data.php";
    static constexpr const char* kFindPath = "/friend/find.php";
    static constexpr const char* kApplyPath = "/friend/apply_conf.php";
    static constexpr const char* kAcceptPath = "/friend/accept_conf.php";
    static constexpr const char* kCancelPath = "/friend/cancel_conf.php";
    static constexpr const char* kRejectAllPath = "/friend/reject_all.php";
    static constexpr const char* kFavoritePath = "/friend/favorite_conf.php";
    static constexpr const char* kFavoriteCancelPath = "/friend/favorite_cancel_conf.php";

    // "apply_flg" of a request: made, refused for the applicant's full list, refused otherwise
    // (already applied or friends, the player's own id, nobody of that id).
    static constexpr int kApplyMade = 1;
    static constexpr int kApplyListFull = -1;
    static constexpr int kApplyRefused = -2;

    FriendEndpoints(AccountStore& accounts, const TableFixtures& tables);

    void addRoutes(RouteTable& routes);

private:
    std::string respond(const ApiRequest& request);
    std::string list(int ownId, bool friends);
    std::string find(int ownId, const rapidjson::Value& params);
    // Applies, approves, withdraws or refuses, marks; whether it changed the store ("apply_flg"
    // of a request otherwise).
    int change(int ownId, const std::string& path, std::optional<long long> other);
    // A stored account as another player sees it, with the values of the requester's relation
    // row (none: no relation); nothing when the store has no such player.
    std::optional<std::string> playerMap(long long ownId, const rapidjson::Value* relation);
    int friendMax(long long ownId);

    AccountStore& accounts_;
    const TableFixtures& tables_;
};
