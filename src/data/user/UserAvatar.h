#pragma once

#include "data/user/BaseUserData2.h"
#include "data/master/GenericRowValue.h"
#include "lib/BaseSingle.h"

// The user table "user_avatar", rows by "u_id"; loaded in user batch 1, never cached.
template <class V>
class UserAvatarBase : public BaseUserData2<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->fileRow(row, "u_id"); }
    std::string getTableName() override { return "user_avatar"; }
};

class UserAvatar : public UserAvatarBase<GenericRowValue>, public BaseSingle<UserAvatar> {};
