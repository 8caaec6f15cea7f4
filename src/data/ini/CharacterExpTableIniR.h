#pragma once

#include "data/ini/GenericIniTable.h"
#include "lib/BaseSingle.h"

// The rule table "/character/exp_table/R".
class CharacterExpTableIniR : public GenericIniTable, public BaseSingle<CharacterExpTableIniR> {
public:
    std::string getIniFilePathName() override { return "/character/exp_table/R"; }
};
