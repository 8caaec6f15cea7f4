/*
 * Supplies the request path, while BuildExpTableBase does the parsing and lookups;
 * BuildExpTableIni reads this table for its effect text.
 */
#pragma once

#include "data/ini/BuildExpTableBase.h"
#include "lib/BaseSingle.h"

// The rule table "/build/exp_table/minigame".
class BuildExpTableMinigame : public BuildExpTableBase, public BaseSingle<BuildExpTableMinigame> {
public:
    std::string getIniFilePathName() override { return "/build/exp_table/minigame"; }
};
