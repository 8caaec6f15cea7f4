#pragma once

#include <string>
#include <vector>

#include "data/user/BaseSellNumberConf.h"
#include "data/user/BaseUserStock.h"
#include "data/user/UserMaterialBook.h"
#include "data/user/UserMaterialValue.h"
#include "lib/BaseSingle.h"

// The user table "user_material", rows by "material_id"; loaded in user batch 3, never cached.
template <class V>
class UserMaterialBase : public BaseUserStock<V, UserMaterialBook> {
public:
    UserMaterialBase() : BaseUserStock<V, UserMaterialBook>("material_id") {}
    std::string getTableName() override { return "user_material"; }
};

// The crafting and evolution materials held, one count per material id with its stacks.
class UserMaterial : public UserMaterialBase<UserMaterialValueEx>,
                     public BaseSingle<UserMaterial>,
                     public BaseSellNumberConf<UserMaterialValueEx> {
public:
    static constexpr const char* kDirectory = "/item_data/material";

    // The table, made on first use.
    static UserMaterial* getInstance();

    bool sellConfRequest(const std::vector<int>& materialIds, const std::vector<int>& counts);

    // A material sale pays: the gold comes from "game_money".
    bool sellOtherCallbackProc(engine::ValueMap& reply) override;
    void sellUndoCallbackProc() override { createMember(); }
};
