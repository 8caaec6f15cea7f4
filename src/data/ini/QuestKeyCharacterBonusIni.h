#pragma once

#include "data/ini/GenericIniTable.h"
#include "lib/BaseSingle.h"

// The rule table "/quest/key_character_bonus".
class QuestKeyCharacterBonusIni : public GenericIniTable, public BaseSingle<QuestKeyCharacterBonusIni> {
public:
    std::string getIniFilePathName() override { return "/quest/key_character_bonus"; }
};
