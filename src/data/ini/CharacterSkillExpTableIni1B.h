/*
 * Gives curve 1_B its own type, and with it a separate singleton, cache load and update stamp.
 */
#pragma once

#include "data/ini/ExpTableIniBase.h"
#include "lib/BaseSingle.h"

// The rule table "/character/skill_exp_table/1_B".
class CharacterSkillExpTableIni1B : public ExpTableIniBase, public BaseSingle<CharacterSkillExpTableIni1B> {
public:
    std::string getIniFilePathName() override { return "/character/skill_exp_table/1_B"; }
};
