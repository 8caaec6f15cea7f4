/*
 * Gives curve 1_A its own type, and with it a separate singleton, cache load and update stamp.
 */
#pragma once

#include "data/ini/ExpTableIniBase.h"
#include "lib/BaseSingle.h"

// The rule table "/character/skill_exp_table/1_A".
class CharacterSkillExpTableIni1A : public ExpTableIniBase, public BaseSingle<CharacterSkillExpTableIni1A> {
public:
    std::string getIniFilePathName() override { return "/character/skill_exp_table/1_A"; }
};
