#pragma once

#include "data/ini/GenericIniTable.h"
#include "lib/BaseSingle.h"

// The rule table "/equipment/slot_enchant/use_money".
class SlotEnchantUseMoneyIni : public GenericIniTable, public BaseSingle<SlotEnchantUseMoneyIni> {
public:
    std::string getIniFilePathName() override { return "/equipment/slot_enchant/use_money"; }
};
