#pragma once

#include "data/ini/GenericIniTable.h"
#include "lib/BaseSingle.h"

// The rule table "/character/skill_exp_table/5_C".
class CharacterSkillExpTableIni5C : public GenericIniTable, public BaseSingle<CharacterSkillExpTableIni5C> {
public:
    std::string getIniFilePathName() override { return "/character/skill_exp_table/5_C"; }
};
