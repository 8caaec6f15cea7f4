/*
 * Gives curve 2_A its own type, and with it a separate singleton, cache load and update stamp.
 */
#pragma once

#include "data/ini/ExpTableIniBase.h"
#include "lib/BaseSingle.h"

// The rule table "/character/skill_exp_table/2_A".
class CharacterSkillExpTableIni2A : public ExpTableIniBase, public BaseSingle<CharacterSkillExpTableIni2A> {
public:
    std::string getIniFilePathName() override { return "/character/skill_exp_table/2_A"; }
};
