/*
 * Gives curve 4_B its own type, and with it a separate singleton, cache load and update stamp.
 */
#pragma once

#include "data/ini/ExpTableIniBase.h"
#include "lib/BaseSingle.h"

// The rule table "/character/skill_exp_table/4_B".
class CharacterSkillExpTableIni4B : public ExpTableIniBase, public BaseSingle<CharacterSkillExpTableIni4B> {
public:
    std::string getIniFilePathName() override { return "/character/skill_exp_table/4_B"; }
};
