#pragma once

#include "data/ini/GenericIniTable.h"
#include "lib/BaseSingle.h"

// The rule table "/character/skill_exp_table/1_B".
class CharacterSkillExpTableIni1B : public GenericIniTable, public BaseSingle<CharacterSkillExpTableIni1B> {
public:
    std::string getIniFilePathName() override { return "/character/skill_exp_table/1_B"; }
};
