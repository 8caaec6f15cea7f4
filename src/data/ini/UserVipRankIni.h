#pragma once

#include "data/ini/GenericIniTable.h"
#include "lib/BaseSingle.h"

// The rule table "/user/vip_rank".
class UserVipRankIni : public GenericIniTable, public BaseSingle<UserVipRankIni> {
public:
    std::string getIniFilePathName() override { return "/user/vip_rank"; }
};
