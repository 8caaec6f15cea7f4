#pragma once

#include "data/ini/GenericIniTable.h"
#include "lib/BaseSingle.h"

// The rule table "/character/ring_config".
class CharacterRingConfigIni : public GenericIniTable, public BaseSingle<CharacterRingConfigIni> {
public:
    std::string getIniFilePathName() override { return "/character/ring_config"; }
};
