#pragma once

#include "data/ini/GenericIniTable.h"
#include "lib/BaseSingle.h"

// The rule table "/build/exp_table/castle".
class BuildExpTableCastle : public GenericIniTable, public BaseSingle<BuildExpTableCastle> {
public:
    std::string getIniFilePathName() override { return "/build/exp_table/castle"; }
};
