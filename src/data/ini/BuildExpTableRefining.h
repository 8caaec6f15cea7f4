#pragma once

#include "data/ini/GenericIniTable.h"
#include "lib/BaseSingle.h"

// The rule table "/build/exp_table/refining".
class BuildExpTableRefining : public GenericIniTable, public BaseSingle<BuildExpTableRefining> {
public:
    std::string getIniFilePathName() override { return "/build/exp_table/refining"; }
};
