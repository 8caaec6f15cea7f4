/*
 * Gives curve 5_A its own type, and with it a separate singleton, cache load and update stamp.
 */
#pragma once

#include "data/ini/ExpTableIniBase.h"
#include "lib/BaseSingle.h"

// The rule table "/character/skill_exp_table/5_A".
class CharacterSkillExpTableIni5A : public ExpTableIniBase, public BaseSingle<CharacterSkillExpTableIni5A> {
public:
    std::string getIniFilePathName() override { return "/character/skill_exp_table/5_A"; }
};
