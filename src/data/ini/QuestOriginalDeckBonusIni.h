#pragma once

#include "data/ini/GenericIniTable.h"
#include "lib/BaseSingle.h"

// The rule table "/quest/original_deck_bonus".
class QuestOriginalDeckBonusIni : public GenericIniTable, public BaseSingle<QuestOriginalDeckBonusIni> {
public:
    std::string getIniFilePathName() override { return "/quest/original_deck_bonus"; }
};
