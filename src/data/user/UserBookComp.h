#pragma once

#include "data/user/BaseUserData2.h"
#include "data/user/UserBookCompValue.h"
#include "lib/BaseSingle.h"

// The user table "user_book_comp", rows by "book_comp_id"; loaded in user batch 3, never cached.
template <class V>
class UserBookCompBase : public BaseUserData2<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->fileRow(row, "book_comp_id"); }
    std::string getTableName() override { return "user_book_comp"; }
};

class UserBookComp : public UserBookCompBase<UserBookCompValue>, public BaseSingle<UserBookComp> {};
