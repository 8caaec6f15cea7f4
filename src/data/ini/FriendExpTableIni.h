#pragma once

#include "data/ini/GenericIniTable.h"
#include "lib/BaseSingle.h"

// The rule table "/friend/exp_table".
class FriendExpTableIni : public GenericIniTable, public BaseSingle<FriendExpTableIni> {
public:
    std::string getIniFilePathName() override { return "/friend/exp_table"; }
};
