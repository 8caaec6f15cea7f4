#include "data/user/UserFriend.h"

void UserFriend::countApplyNumber(int* kindZero, int* kindOne) const {
    for (const auto& [friendOwnId, row] : pending_) {
        const int kind = row->apply_kind();
        if (kind == 0 && kindZero) ++*kindZero;
        if (kind == 1 && kindOne) ++*kindOne;
    }
}

bool UserFriend::isFriend(int friendOwnId) const {
    auto it = getValue().find(friendOwnId);
    return it != getValue().end() && it->second->isFriend();
}

bool UserFriend::createMember() {
    deleteMember();
    for (const auto& [friendOwnId, row] : getValue()) createMemberFromValue(*row);
    return true;
}

void UserFriend::deleteMember() {
    pending_.clear();
    friends_.clear();
}

void UserFriend::createMemberFromValue(const UserFriendValue& row) {
    if (row.isPending()) pending_[row.friend_own_id()] = &row;
    if (row.isFriend()) friends_[row.friend_own_id()] = &row;
}

void UserFriend::deleteMemberFromValue(const UserFriendValue& row) {
    // Only the entry that points at this very row: a key may have been filed anew already.
    for (Index* index : {&pending_, &friends_}) {
        auto it = index->find(row.friend_own_id());
        if (it != index->end() && it->second == &row) index->erase(it);
    }
}

bool UserFriend::post(const char* path, int friendOwnId, void (UserFriend::*callback)(engine::ValueMap&)) {
    engine::ValueMap params{{"friend_own_id", engine::Value(friendOwnId)}};
    return postRequest(path, params, [this, callback](engine::ValueMap& reply) { (this->*callback)(reply); });
}

void UserFriend::reload(engine::ValueMap& reply) {
    if (reply.find("user_friend") == reply.end()) return;
    setValue(reply, "user_friend");
    createMember();
}

bool UserFriend::applyRequest(int friendOwnId) {
    return post(kApplyConfPath, friendOwnId, &UserFriend::callbackApplyRequest);
}

bool UserFriend::acceptRequest(int friendOwnId) {
    return post(kAcceptConfPath, friendOwnId, &UserFriend::callbackAcceptRequest);
}

bool UserFriend::cancelRequest(int friendOwnId) {
    return post(kCancelConfPath, friendOwnId, &UserFriend::callbackCancelRequest);
}

bool UserFriend::favoriteRequest(int friendOwnId) {
    return post(kFavoriteConfPath, friendOwnId, &UserFriend::callbackFavoriteRequest);
}

bool UserFriend::favoriteCancelRequest(int friendOwnId) {
    return post(kFavoriteCancelConfPath, friendOwnId, &UserFriend::callbackFavoriteCancelRequest);
}

void UserFriend::callbackApplyRequest(engine::ValueMap& reply) { reload(reply); }

void UserFriend::callbackAcceptRequest(engine::ValueMap& reply) { reload(reply); }

void UserFriend::callbackCancelRequest(engine::ValueMap& reply) { reload(reply); }

void UserFriend::callbackFavoriteRequest(engine::ValueMap& reply) { reload(reply); }

void UserFriend::callbackFavoriteCancelRequest(engine::ValueMap& reply) { reload(reply); }
