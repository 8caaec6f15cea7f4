#pragma once

#include "data/user/BaseUserData2.h"
#include "data/user/UserItemBookValue.h"
#include "lib/BaseSingle.h"

// The user table "user_item_book", rows by "item_id"; loaded in user batch 2, never cached.
template <class V>
class UserItemBookBase : public BaseUserData2<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->fileRow(row, "item_id"); }
    std::string getTableName() override { return "user_item_book"; }
};

// The collection book of items: one row per id the player has ever held.
class UserItemBook : public UserItemBookBase<UserItemBookValue>, public BaseSingle<UserItemBook> {};
