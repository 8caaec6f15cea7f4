#pragma once

#include "data/ini/GenericIniTable.h"
#include "lib/BaseSingle.h"

// The rule table "/character/element_synthesis/material_data".
class ElementSynthesisMaterialDataIni : public GenericIniTable, public BaseSingle<ElementSynthesisMaterialDataIni> {
public:
    std::string getIniFilePathName() override { return "/character/element_synthesis/material_data"; }
};
