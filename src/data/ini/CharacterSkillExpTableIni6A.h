#pragma once

#include "data/ini/GenericIniTable.h"
#include "lib/BaseSingle.h"

// The rule table "/character/skill_exp_table/6_A".
class CharacterSkillExpTableIni6A : public GenericIniTable, public BaseSingle<CharacterSkillExpTableIni6A> {
public:
    std::string getIniFilePathName() override { return "/character/skill_exp_table/6_A"; }
};
