#pragma once

#include "data/ini/GenericIniTable.h"
#include "lib/BaseSingle.h"

// The rule table "/equipment/refining/use_money".
class RefiningUseMoneyIni : public GenericIniTable, public BaseSingle<RefiningUseMoneyIni> {
public:
    std::string getIniFilePathName() override { return "/equipment/refining/use_money"; }
};
