/*
 * Supplies the request path for a curve parsed by BuildExpTableBase; BuildExpTableIni reads all
 * its columns and destroys it.
 */
#pragma once

#include "data/ini/BuildExpTableBase.h"
#include "lib/BaseSingle.h"

// The rule table "/build/exp_table/shortening".
class BuildExpTableShortening : public BuildExpTableBase, public BaseSingle<BuildExpTableShortening> {
public:
    std::string getIniFilePathName() override { return "/build/exp_table/shortening"; }
};
