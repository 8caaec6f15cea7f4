#pragma once

#include <string>
#include <vector>

#include "data/user/BaseSellNumberConf.h"
#include "data/user/BaseUserStock.h"
#include "data/user/UserItemBook.h"
#include "data/user/UserItemValue.h"
#include "lib/BaseSingle.h"

// The user table "user_item", rows by "item_id"; loaded in user batch 2, never cached.
template <class V>
class UserItemBase : public BaseUserStock<V, UserItemBook> {
public:
    UserItemBase() : BaseUserStock<V, UserItemBook>("item_id") {}
    std::string getTableName() override { return "user_item"; }
};

// The items held (tickets, consumables), one count per item id with its stacks.
class UserItem : public UserItemBase<UserItemValueEx>,
                 public BaseSingle<UserItem>,
                 public BaseSellNumberConf<UserItemValueEx> {
public:
    static constexpr const char* kDirectory = "/item_data/item";

    // The table, made on first use.
    static UserItem* getInstance();

    bool sellConfRequest(const std::vector<int>& itemIds, const std::vector<int>& counts);

    // Whether the item has a row holding at least n.
    bool isHave(int itemId, int n) const;
    bool isHave(int itemId) const { return isHave(itemId, 1); }
    // Whether the item has a row at (or, with the count added, reaching) a full stack.
    bool haveMaximum(int itemId) const { return haveMaximum(itemId, 0); }
    bool haveMaximum(int itemId, int added) const;

    // An item sale leaves the gold alone.
    bool sellOtherCallbackProc(engine::ValueMap& reply) override;
    std::vector<std::string> sellReplyKeys() const override { return {}; }
    void sellUndoCallbackProc() override { createMember(); }
};
