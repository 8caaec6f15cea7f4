#pragma once

#include "data/ini/GenericIniTable.h"
#include "lib/BaseSingle.h"

// The rule table "/lock/setting": the player levels from which features open.
class LockSettingIni : public GenericIniTable, public BaseSingle<LockSettingIni> {
public:
    std::string getIniFilePathName() override { return "/lock/setting"; }
    // Each load overwrites the levels; emptying the table keeps them.
    void setValue(const engine::ValueMap& table) override;

    // The level from which the footer's land button is open; 0 before the first load.
    int getLand() const { return land_; }

private:
    int land_ = 0;
};
