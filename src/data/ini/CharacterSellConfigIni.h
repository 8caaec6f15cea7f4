#pragma once

#include "data/ini/GenericIniTable.h"
#include "lib/BaseSingle.h"

// The rule table "/character/sell_config".
class CharacterSellConfigIni : public GenericIniTable, public BaseSingle<CharacterSellConfigIni> {
public:
    std::string getIniFilePathName() override { return "/character/sell_config"; }
};
