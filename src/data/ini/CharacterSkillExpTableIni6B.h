/*
 * Gives curve 6_B its own type, and with it a separate singleton, cache load and update stamp.
 */
#pragma once

#include "data/ini/ExpTableIniBase.h"
#include "lib/BaseSingle.h"

// The rule table "/character/skill_exp_table/6_B".
class CharacterSkillExpTableIni6B : public ExpTableIniBase, public BaseSingle<CharacterSkillExpTableIni6B> {
public:
    std::string getIniFilePathName() override { return "/character/skill_exp_table/6_B"; }
};
