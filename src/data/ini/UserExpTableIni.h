#pragma once

#include "data/ini/LevelExpIniBase.h"
#include "lib/BaseSingle.h"

// The rule table "/user/exp_table": the player's experience of each level, whose text's first
// comma-separated value is the experience.
class UserExpTableIni : public LevelExpIniBase, public BaseSingle<UserExpTableIni> {
public:
    std::string getIniFilePathName() override { return "/user/exp_table"; }
};
