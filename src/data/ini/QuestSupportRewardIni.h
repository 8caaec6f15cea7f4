#pragma once

#include "data/ini/GenericIniTable.h"
#include "lib/BaseSingle.h"

// The rule table "/quest/support_reward".
class QuestSupportRewardIni : public GenericIniTable, public BaseSingle<QuestSupportRewardIni> {
public:
    std::string getIniFilePathName() override { return "/quest/support_reward"; }
};
