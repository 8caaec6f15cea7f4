#pragma once

#include "data/ini/GenericIniTable.h"
#include "lib/BaseSingle.h"

// The rule table "/character/synthesis/exp_character".
class SynthesisExpCharacterIni : public GenericIniTable, public BaseSingle<SynthesisExpCharacterIni> {
public:
    std::string getIniFilePathName() override { return "/character/synthesis/exp_character"; }
};
