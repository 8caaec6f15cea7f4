/*
 * Posts an investment in a building and, when the reply arrives, refreshes the building table, the
 * money and the player's status from it, leaving all three untouched until then.
 */
#include "data/user/UserBuild.h"

#include "data/user/UserData.h"
#include "data/user/UserStatus.h"

bool UserBuild::levelupConfRequest(int buildId) {
    engine::ValueMap params{{"id", engine::Value(buildId)}};
    return postRequest(kInvestmentConfPath, params, [this](engine::ValueMap& reply) { callbackLevelupConf(reply); });
}

void UserBuild::callbackLevelupConf(engine::ValueMap& reply) {
    setValue(reply, "build");
    UserData::getInstance()->setGameMoney(reply, "game_money");
    UserStatus::getOrCreate()->setValue(reply, "status");
}
