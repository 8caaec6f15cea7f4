#pragma once

#include "data/ini/GenericIniTable.h"
#include "lib/BaseSingle.h"

// The rule table "/character/skill_exp_table/3_B".
class CharacterSkillExpTableIni3B : public GenericIniTable, public BaseSingle<CharacterSkillExpTableIni3B> {
public:
    std::string getIniFilePathName() override { return "/character/skill_exp_table/3_B"; }
};
