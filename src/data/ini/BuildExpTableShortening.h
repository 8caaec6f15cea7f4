#pragma once

#include "data/ini/GenericIniTable.h"
#include "lib/BaseSingle.h"

// The rule table "/build/exp_table/shortening".
class BuildExpTableShortening : public GenericIniTable, public BaseSingle<BuildExpTableShortening> {
public:
    std::string getIniFilePathName() override { return "/build/exp_table/shortening"; }
};
