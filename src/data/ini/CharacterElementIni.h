#pragma once

#include "data/ini/GenericIniTable.h"
#include "lib/BaseSingle.h"

// The rule table "/character/element".
class CharacterElementIni : public GenericIniTable, public BaseSingle<CharacterElementIni> {
public:
    std::string getIniFilePathName() override { return "/character/element"; }
};
