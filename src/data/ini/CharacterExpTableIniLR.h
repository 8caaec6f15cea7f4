#pragma once

#include "data/ini/GenericIniTable.h"
#include "lib/BaseSingle.h"

// The rule table "/character/exp_table/LR".
class CharacterExpTableIniLR : public GenericIniTable, public BaseSingle<CharacterExpTableIniLR> {
public:
    std::string getIniFilePathName() override { return "/character/exp_table/LR"; }
};
