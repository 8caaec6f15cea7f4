#pragma once

#include "data/ini/GenericIniTable.h"
#include "lib/BaseSingle.h"

// The rule table "/character/exp_table/SR".
class CharacterExpTableIniSR : public GenericIniTable, public BaseSingle<CharacterExpTableIniSR> {
public:
    std::string getIniFilePathName() override { return "/character/exp_table/SR"; }
};
