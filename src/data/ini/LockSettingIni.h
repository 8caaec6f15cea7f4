#pragma once

#include "data/ini/GenericIniTable.h"
#include "lib/BaseSingle.h"

// The rule table "/lock/setting".
class LockSettingIni : public GenericIniTable, public BaseSingle<LockSettingIni> {
public:
    std::string getIniFilePathName() override { return "/lock/setting"; }
};
