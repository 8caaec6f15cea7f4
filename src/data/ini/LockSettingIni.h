#pragma once

#include "data/ini/BaseDataIniFiles.h"
#include "lib/BaseSingle.h"

// The rule table "/lock/setting": the player levels from which features open; each is 0 before
// the first load.
class LockSettingIni : public BaseDataIniFiles, public BaseSingle<LockSettingIni> {
public:
    std::string getIniFilePathName() override { return "/lock/setting"; }
    // Emptying the table keeps the levels; each load overwrites all five.
    void delValue() override {}
    void setValue(const engine::ValueMap& table) override;

    // The footer's land button.
    int getLand() const { return land_; }
    // Refining and slot enchanting in the home equipment view.
    int getRefining() const { return refining_; }
    int getEnchant() const { return enchant_; }
    // Esoteric skills in the home room view and the quest leave screen.
    int getEsoteric() const { return esoteric_; }
    // Sewing in the home room view.
    int getSewing() const { return sewing_; }
    // Whether a feature opening at `unlockLevel` is open at the player's level.
    static bool isOpen(int unlockLevel, int playerLevel) { return playerLevel >= unlockLevel; }

private:
    int land_ = 0;
    int refining_ = 0;
    int enchant_ = 0;
    int esoteric_ = 0;
    int sewing_ = 0;
};
