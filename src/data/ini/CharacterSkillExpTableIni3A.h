#pragma once

#include "data/ini/GenericIniTable.h"
#include "lib/BaseSingle.h"

// The rule table "/character/skill_exp_table/3_A".
class CharacterSkillExpTableIni3A : public GenericIniTable, public BaseSingle<CharacterSkillExpTableIni3A> {
public:
    std::string getIniFilePathName() override { return "/character/skill_exp_table/3_A"; }
};
