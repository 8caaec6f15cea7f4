#pragma once

#include "data/user/BaseUserData2.h"
#include "data/user/UserBookValue.h"
#include "lib/BaseSingle.h"

// The user table "user_book", rows by "book_id"; loaded in user batch 3, never cached.
template <class V>
class UserBookBase : public BaseUserData2<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->fileRow(row, "book_id"); }
    std::string getTableName() override { return "user_book"; }
};

class UserBook : public UserBookBase<UserBookValue>, public BaseSingle<UserBook> {};
