#pragma once

#include "data/ini/GenericIniTable.h"
#include "lib/BaseSingle.h"

// The rule table "/character/skill_exp_table/6_C".
class CharacterSkillExpTableIni6C : public GenericIniTable, public BaseSingle<CharacterSkillExpTableIni6C> {
public:
    std::string getIniFilePathName() override { return "/character/skill_exp_table/6_C"; }
};
