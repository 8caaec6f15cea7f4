#pragma once

#include "data/ini/GenericIniTable.h"
#include "lib/BaseSingle.h"

// The rule table "/character/event_info".
class CharacterEventInfoIni : public GenericIniTable, public BaseSingle<CharacterEventInfoIni> {
public:
    std::string getIniFilePathName() override { return "/character/event_info"; }
};
