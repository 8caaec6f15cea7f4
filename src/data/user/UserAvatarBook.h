#pragma once

#include "data/user/BaseUserData2.h"
#include "data/user/UserAvatarBookValue.h"
#include "lib/BaseSingle.h"

// The user table "user_avatar_book", rows by "avatar_id"; loaded in user batch 1, never cached.
template <class V>
class UserAvatarBookBase : public BaseUserData2<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->fileRow(row, "avatar_id"); }
    std::string getTableName() override { return "user_avatar_book"; }
};

// The collection book of avatars: one row per avatar id the player has ever owned.
class UserAvatarBook : public UserAvatarBookBase<UserAvatarBookValueEx>, public BaseSingle<UserAvatarBook> {};
