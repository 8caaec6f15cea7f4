#pragma once

#include "data/ini/BuildExpTableBase.h"
#include "lib/BaseSingle.h"

// The rule table "/build/exp_table/castle": its value column names the building that opens at
// each castle level.
class BuildExpTableCastle : public BuildExpTableBase, public BaseSingle<BuildExpTableCastle> {
public:
    std::string getIniFilePathName() override { return "/build/exp_table/castle"; }
};
