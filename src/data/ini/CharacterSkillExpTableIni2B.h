/*
 * Gives curve 2_B its own type, and with it a separate singleton, cache load and update stamp.
 */
#pragma once

#include "data/ini/ExpTableIniBase.h"
#include "lib/BaseSingle.h"

// The rule table "/character/skill_exp_table/2_B".
class CharacterSkillExpTableIni2B : public ExpTableIniBase, public BaseSingle<CharacterSkillExpTableIni2B> {
public:
    std::string getIniFilePathName() override { return "/character/skill_exp_table/2_B"; }
};
