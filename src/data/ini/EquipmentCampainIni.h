#pragma once

#include "data/ini/GenericIniTable.h"
#include "lib/BaseSingle.h"

// The rule table "/equipment/campain".
class EquipmentCampainIni : public GenericIniTable, public BaseSingle<EquipmentCampainIni> {
public:
    std::string getIniFilePathName() override { return "/equipment/campain"; }
};
