/*
 * Gives curve 5_B its own type, and with it a separate singleton, cache load and update stamp.
 */
#pragma once

#include "data/ini/ExpTableIniBase.h"
#include "lib/BaseSingle.h"

// The rule table "/character/skill_exp_table/5_B".
class CharacterSkillExpTableIni5B : public ExpTableIniBase, public BaseSingle<CharacterSkillExpTableIni5B> {
public:
    std::string getIniFilePathName() override { return "/character/skill_exp_table/5_B"; }
};
