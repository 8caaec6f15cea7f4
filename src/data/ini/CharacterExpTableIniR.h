/*
 * Supplies the request path for a curve parsed by ExpTableIniBase; CharacterExpTableIni selects
 * and destroys it.
 */
#pragma once

#include "data/ini/ExpTableIniBase.h"
#include "lib/BaseSingle.h"

// The rule table "/character/exp_table/R".
class CharacterExpTableIniR : public ExpTableIniBase, public BaseSingle<CharacterExpTableIniR> {
public:
    std::string getIniFilePathName() override { return "/character/exp_table/R"; }
};
