#pragma once

#include "data/ini/GenericIniTable.h"
#include "lib/BaseSingle.h"

// The rule table "/character/synthesis/expense_config".
class SynthesisExpenseConfigIni : public GenericIniTable, public BaseSingle<SynthesisExpenseConfigIni> {
public:
    std::string getIniFilePathName() override { return "/character/synthesis/expense_config"; }
};
