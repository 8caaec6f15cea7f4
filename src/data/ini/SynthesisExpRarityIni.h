#pragma once

#include "data/ini/GenericIniTable.h"
#include "lib/BaseSingle.h"

// The rule table "/character/synthesis/exp_rarity".
class SynthesisExpRarityIni : public GenericIniTable, public BaseSingle<SynthesisExpRarityIni> {
public:
    std::string getIniFilePathName() override { return "/character/synthesis/exp_rarity"; }
};
