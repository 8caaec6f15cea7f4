#pragma once

#include "data/ini/GenericIniTable.h"
#include "lib/BaseSingle.h"

// The rule table "/friend/level_reward".
class FriendLevelRewardIni : public GenericIniTable, public BaseSingle<FriendLevelRewardIni> {
public:
    std::string getIniFilePathName() override { return "/friend/level_reward"; }
};
