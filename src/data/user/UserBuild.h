#pragma once

#include "data/user/BaseUserData2.h"
#include "data/user/UserBuildValue.h"
#include "lib/BaseSingle.h"

// The user table "user_build", rows by "build_id"; loaded in user batch 4, never cached.
template <class V>
class UserBuildBase : public BaseUserData2<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->fileRow(row, "build_id"); }
    std::string getTableName() override { return "user_build"; }
};

// The player's buildings, with the investment in one. Nothing changes before the reply.
class UserBuild : public UserBuildBase<UserBuildValue>, public BaseSingle<UserBuild> {
public:
    static constexpr const char* kInvestmentConfPath = "/build/investment_conf.php";

    // {"id": building id}; true when the request was made.
    bool levelupConfRequest(int buildId);
    // The buildings from "build", the money from "game_money", the status from "status"; each
    // only when the reply holds it.
    void callbackLevelupConf(engine::ValueMap& reply);
};
