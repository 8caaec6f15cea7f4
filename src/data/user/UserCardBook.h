#pragma once

#include "data/user/BaseUserData2.h"
#include "data/user/UserCardBookValue.h"
#include "lib/BaseSingle.h"

// The user table "user_card_book", rows by "card_id"; loaded in user batch 1, never cached.
template <class V>
class UserCardBookBase : public BaseUserData2<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->fileRow(row, "card_id"); }
    std::string getTableName() override { return "user_card_book"; }
};

// The collection book of cards: one row per id the player has ever held.
class UserCardBook : public UserCardBookBase<UserCardBookValueEx>, public BaseSingle<UserCardBook> {};
