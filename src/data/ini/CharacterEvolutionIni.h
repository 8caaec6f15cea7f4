#pragma once

#include "data/ini/GenericIniTable.h"
#include "lib/BaseSingle.h"

// The rule table "/character/evolution".
class CharacterEvolutionIni : public GenericIniTable, public BaseSingle<CharacterEvolutionIni> {
public:
    std::string getIniFilePathName() override { return "/character/evolution"; }
};
