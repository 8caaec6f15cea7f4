/*
 * Gives curve 3_C its own type, and with it a separate singleton, cache load and update stamp.
 */
#pragma once

#include "data/ini/ExpTableIniBase.h"
#include "lib/BaseSingle.h"

// The rule table "/character/skill_exp_table/3_C".
class CharacterSkillExpTableIni3C : public ExpTableIniBase, public BaseSingle<CharacterSkillExpTableIni3C> {
public:
    std::string getIniFilePathName() override { return "/character/skill_exp_table/3_C"; }
};
