#pragma once

#include <map>
#include <string>

#include "data/user/BaseUserData2.h"
#include "data/user/UserFriendValue.h"
#include "lib/BaseSingle.h"

// The user table "user_friend", rows by "friend_own_id"; loaded in user batch 4, never cached.
template <class V>
class UserFriendBase : public BaseUserData2<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->fileRow(row, "friend_own_id"); }
    std::string getTableName() override { return "user_friend"; }
};

// The player's friend relations: friendships and pending applications, with an index of each
// that the home menu reads every frame, and the five friend requests, each of which reloads the
// table from its reply. The indexes follow every way rows come and go (a load, a refresh row by
// row, one row replaced, the table emptied), so they never point at a row the table has freed.
class UserFriend : public UserFriendBase<UserFriendValue>, public BaseSingle<UserFriend> {
public:
    static constexpr const char* kApplyConfPath = "/friend/apply_conf.php";
    static constexpr const char* kAcceptConfPath = "/friend/accept_conf.php";
    static constexpr const char* kCancelConfPath = "/friend/cancel_conf.php";
    static constexpr const char* kFavoriteConfPath = "/friend/favorite_conf.php";
    static constexpr const char* kFavoriteCancelConfPath = "/friend/favorite_cancel_conf.php";

    using Index = std::map<int, const UserFriendValue*>;

    // Adds the pending applications of kind 0 and of kind 1 ("apply_kind") to the counters
    // (added to, not reset; a null counter is skipped).
    void countApplyNumber(int* kindZero, int* kindOne) const;
    // Looks in the rows themselves.
    bool isFriend(int friendOwnId) const;
    const Index& getPendingIndex() const { return pending_; }
    const Index& getFriendIndex() const { return friends_; }

    // requests ({"friend_own_id"}); each answers whether the request was made
    bool applyRequest(int friendOwnId);
    bool acceptRequest(int friendOwnId);
    bool cancelRequest(int friendOwnId);
    bool favoriteRequest(int friendOwnId);
    bool favoriteCancelRequest(int friendOwnId);
    void callbackApplyRequest(engine::ValueMap& reply);
    void callbackAcceptRequest(engine::ValueMap& reply);
    void callbackCancelRequest(engine::ValueMap& reply);
    void callbackFavoriteRequest(engine::ValueMap& reply);
    void callbackFavoriteCancelRequest(engine::ValueMap& reply);

protected:
    // Rebuilds both indexes from the rows; the load succeeds.
    bool createMember() override;
    void deleteMember() override;
    void createMemberFromValue(const UserFriendValue& row) override;
    void deleteMemberFromValue(const UserFriendValue& row) override;

private:
    bool post(const char* path, int friendOwnId, void (UserFriend::*callback)(engine::ValueMap&));
    // The table as the reply's "user_friend" holds it; a reply without it changes nothing.
    void reload(engine::ValueMap& reply);

    Index pending_;
    Index friends_;
};
