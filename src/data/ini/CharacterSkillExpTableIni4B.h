#pragma once

#include "data/ini/GenericIniTable.h"
#include "lib/BaseSingle.h"

// The rule table "/character/skill_exp_table/4_B".
class CharacterSkillExpTableIni4B : public GenericIniTable, public BaseSingle<CharacterSkillExpTableIni4B> {
public:
    std::string getIniFilePathName() override { return "/character/skill_exp_table/4_B"; }
};
