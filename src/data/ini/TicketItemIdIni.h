#pragma once

#include "data/ini/GenericIniTable.h"
#include "lib/BaseSingle.h"

// The rule table "/item/ticket/item_id".
class TicketItemIdIni : public GenericIniTable, public BaseSingle<TicketItemIdIni> {
public:
    std::string getIniFilePathName() override { return "/item/ticket/item_id"; }
};
