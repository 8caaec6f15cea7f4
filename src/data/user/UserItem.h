#pragma once

#include "data/user/BaseUserData2.h"
#include "data/master/GenericRowValue.h"
#include "lib/BaseSingle.h"

// The user table "user_item", rows by "item_id"; loaded in user batch 2, never cached.
template <class V>
class UserItemBase : public BaseUserData2<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->fileRow(row, "item_id"); }
    std::string getTableName() override { return "user_item"; }
};

class UserItem : public UserItemBase<GenericRowValue>, public BaseSingle<UserItem> {};
