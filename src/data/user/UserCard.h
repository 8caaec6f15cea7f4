#pragma once

#include <string>
#include <vector>

#include "data/user/BaseSellNumberConf.h"
#include "data/user/BaseUserStock.h"
#include "data/user/UserCardBook.h"
#include "data/user/UserCardValue.h"
#include "lib/BaseSingle.h"

// The user table "user_card", rows by "card_id"; loaded in user batch 1, never cached.
template <class V>
class UserCardBase : public BaseUserStock<V, UserCardBook> {
public:
    UserCardBase() : BaseUserStock<V, UserCardBook>("card_id") {}
    std::string getTableName() override { return "user_card"; }
};

// The cards held, one count per card id with its stacks; cards go into equipment slots and are
// sold by count.
class UserCard : public UserCardBase<UserCardValueEx>,
                 public BaseSingle<UserCard>,
                 public BaseSellNumberConf<UserCardValueEx> {
public:
    static constexpr const char* kDirectory = "/item_data/card";
    static constexpr const char* kCardConfPath = "/item_data/card/card_conf.php";

    // The table, made on first use.
    static UserCard* getInstance();

    bool sellConfRequest(const std::vector<int>& cardIds, const std::vector<int>& counts);
    // Sets the card into a slot of the equipment piece.
    bool cardConfRequest(int equipmentUId, int cardId, int slotIndex);
    void callbackCardConf(engine::ValueMap& reply);

    // A card sale does not pay through the mixin; the gold still follows "game_money" when the
    // reply holds it.
    bool sellOtherCallbackProc(engine::ValueMap& reply) override;
    std::vector<std::string> sellReplyKeys() const override { return {}; }
    void sellUndoCallbackProc() override { createMember(); }
};
