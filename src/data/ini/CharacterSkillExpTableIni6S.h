#pragma once

#include "data/ini/GenericIniTable.h"
#include "lib/BaseSingle.h"

// The rule table "/character/skill_exp_table/6_S".
class CharacterSkillExpTableIni6S : public GenericIniTable, public BaseSingle<CharacterSkillExpTableIni6S> {
public:
    std::string getIniFilePathName() override { return "/character/skill_exp_table/6_S"; }
};
