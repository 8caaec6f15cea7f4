#pragma once

#include "data/ini/LevelExpIniBase.h"
#include "lib/BaseSingle.h"

// The rule table "/friend/exp_table": the friendship experience of each level, an integer per
// decimal level ("update_time" and any other key that is not a level are skipped).
class FriendExpTableIni : public LevelExpIniBase, public BaseSingle<FriendExpTableIni> {
public:
    std::string getIniFilePathName() override { return "/friend/exp_table"; }
};
