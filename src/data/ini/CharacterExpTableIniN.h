#pragma once

#include "data/ini/GenericIniTable.h"
#include "lib/BaseSingle.h"

// The rule table "/character/exp_table/N".
class CharacterExpTableIniN : public GenericIniTable, public BaseSingle<CharacterExpTableIniN> {
public:
    std::string getIniFilePathName() override { return "/character/exp_table/N"; }
};
