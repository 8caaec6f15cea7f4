#pragma once

#include "data/ini/GenericIniTable.h"
#include "lib/BaseSingle.h"

// The rule table "/character/synthesis/campain".
class SynthesisCampainIni : public GenericIniTable, public BaseSingle<SynthesisCampainIni> {
public:
    std::string getIniFilePathName() override { return "/character/synthesis/campain"; }
};
