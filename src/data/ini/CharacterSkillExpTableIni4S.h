/*
 * Gives curve 4_S its own type, and with it a separate singleton, cache load and update stamp.
 */
#pragma once

#include "data/ini/ExpTableIniBase.h"
#include "lib/BaseSingle.h"

// The rule table "/character/skill_exp_table/4_S".
class CharacterSkillExpTableIni4S : public ExpTableIniBase, public BaseSingle<CharacterSkillExpTableIni4S> {
public:
    std::string getIniFilePathName() override { return "/character/skill_exp_table/4_S"; }
};
