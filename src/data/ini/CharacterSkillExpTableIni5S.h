/*
 * Gives curve 5_S its own type, and with it a separate singleton, cache load and update stamp.
 */
#pragma once

#include "data/ini/ExpTableIniBase.h"
#include "lib/BaseSingle.h"

// The rule table "/character/skill_exp_table/5_S".
class CharacterSkillExpTableIni5S : public ExpTableIniBase, public BaseSingle<CharacterSkillExpTableIni5S> {
public:
    std::string getIniFilePathName() override { return "/character/skill_exp_table/5_S"; }
};
