#pragma once

#include "data/ini/GenericIniTable.h"
#include "lib/BaseSingle.h"

// The rule table "/character/skill_exp_table/5_A".
class CharacterSkillExpTableIni5A : public GenericIniTable, public BaseSingle<CharacterSkillExpTableIni5A> {
public:
    std::string getIniFilePathName() override { return "/character/skill_exp_table/5_A"; }
};
