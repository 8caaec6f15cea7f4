#pragma once

#include <mutex>
#include <optional>
#include <string>

#include <rapidjson/document.h>

class AccountStore;
class ApiRequest;
class RouteTable;

// The friend endpoints, answered from the requesting account's "user_friend" rows: the friend
// list, the pending entries and the search read them; requests, approvals, rejections and
// favourite marks change them, and every change answers with the whole table as it now stands.
// The other players' profiles (name, title, comment, shown characters, worn avatars) are the
// fixture friend/players.json, keyed by own id; the relation's own values (bond level,
// favourite mark, the pending entry's direction) come from the account's row.
//
// Rows carry one column of the server's own beside the table's: "is_lock", the favourite mark.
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

    FriendEndpoints(std::string dataDir, AccountStore& accounts);

    void addRoutes(RouteTable& routes);

private:
    std::string respond(const ApiRequest& request);
    // The profile of a player the fixture knows, as a player map without the relation's values;
    // null for anyone else.
    const rapidjson::Value* player(long long ownId);
    std::string playerMap(long long ownId, const rapidjson::Value* row);
    std::string friendTable(int ownId);

    std::string dataDir_;
    AccountStore& accounts_;
    std::once_flag loaded_;
    rapidjson::Document players_;
};
