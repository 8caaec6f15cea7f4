#pragma once

#include "data/ini/GenericIniTable.h"
#include "lib/BaseSingle.h"

// The rule table "/character/exp_table/UR".
class CharacterExpTableIniUR : public GenericIniTable, public BaseSingle<CharacterExpTableIniUR> {
public:
    std::string getIniFilePathName() override { return "/character/exp_table/UR"; }
};
