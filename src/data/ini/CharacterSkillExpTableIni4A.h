/*
 * Gives curve 4_A its own type, and with it a separate singleton, cache load and update stamp.
 */
#pragma once

#include "data/ini/ExpTableIniBase.h"
#include "lib/BaseSingle.h"

// The rule table "/character/skill_exp_table/4_A".
class CharacterSkillExpTableIni4A : public ExpTableIniBase, public BaseSingle<CharacterSkillExpTableIni4A> {
public:
    std::string getIniFilePathName() override { return "/character/skill_exp_table/4_A"; }
};
