#pragma once

#include <map>
#include <string>

#include "data/ini/BaseDataIniFiles.h"
#include "lib/BaseSingle.h"

// The rule table "/equipment/slot_enchant/use_money": the gold a slot enchanting costs, by the
// equipment's rarity.
class SlotEnchantUseMoneyIni : public BaseDataIniFiles, public BaseSingle<SlotEnchantUseMoneyIni> {
public:
    std::string getIniFilePathName() override { return "/equipment/slot_enchant/use_money"; }
    void delValue() override { costs_.clear(); }
    // The object "base_use_money", decimal rarities to gold.
    void setValue(const engine::ValueMap& table) override;

    // rarity -> gold.
    const std::map<int, int>& getCosts() const { return costs_; }
    // 0 for a rarity the table lacks.
    int getUseMoney(int rarity) const;

private:
    std::map<int, int> costs_;
};
