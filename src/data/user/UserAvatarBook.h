#pragma once

#include "data/user/BaseUserData2.h"
#include "data/master/GenericRowValue.h"
#include "lib/BaseSingle.h"

// The user table "user_avatar_book", rows by "avatar_id"; loaded in user batch 1, never cached.
template <class V>
class UserAvatarBookBase : public BaseUserData2<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->fileRow(row, "avatar_id"); }
    std::string getTableName() override { return "user_avatar_book"; }
};

class UserAvatarBook : public UserAvatarBookBase<GenericRowValue>, public BaseSingle<UserAvatarBook> {};
