#pragma once

#include "data/ini/GenericIniTable.h"
#include "lib/BaseSingle.h"

// The rule table "/character/skill_exp_table/4_C".
class CharacterSkillExpTableIni4C : public GenericIniTable, public BaseSingle<CharacterSkillExpTableIni4C> {
public:
    std::string getIniFilePathName() override { return "/character/skill_exp_table/4_C"; }
};
