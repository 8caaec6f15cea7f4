/*
 * Supplies the request path for a curve parsed by ExpTableIniBase; CharacterExpTableIni also falls
 * back to it for unlisted rarities.
 */
#pragma once

#include "data/ini/ExpTableIniBase.h"
#include "lib/BaseSingle.h"

// The rule table "/character/exp_table/LR".
class CharacterExpTableIniLR : public ExpTableIniBase, public BaseSingle<CharacterExpTableIniLR> {
public:
    std::string getIniFilePathName() override { return "/character/exp_table/LR"; }
};
