#pragma once

#include "data/ini/GenericIniTable.h"
#include "lib/BaseSingle.h"

// The rule table "/user/status_point_table".
class UserStatusPointTableIni : public GenericIniTable, public BaseSingle<UserStatusPointTableIni> {
public:
    std::string getIniFilePathName() override { return "/user/status_point_table"; }
};
