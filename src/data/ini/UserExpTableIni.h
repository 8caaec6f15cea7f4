#pragma once

#include "data/ini/GenericIniTable.h"
#include "lib/BaseSingle.h"

// The rule table "/user/exp_table".
class UserExpTableIni : public GenericIniTable, public BaseSingle<UserExpTableIni> {
public:
    std::string getIniFilePathName() override { return "/user/exp_table"; }
};
