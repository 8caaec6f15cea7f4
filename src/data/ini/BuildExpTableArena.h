/*
 * Supplies the request path, while BuildExpTableBase does the parsing and lookups;
 * BuildExpTableIni reads this table for its effect text.
 */
#pragma once

#include "data/ini/BuildExpTableBase.h"
#include "lib/BaseSingle.h"

// The rule table "/build/exp_table/arena".
class BuildExpTableArena : public BuildExpTableBase, public BaseSingle<BuildExpTableArena> {
public:
    std::string getIniFilePathName() override { return "/build/exp_table/arena"; }
};
