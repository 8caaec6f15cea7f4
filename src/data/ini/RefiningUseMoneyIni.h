#pragma once

#include <map>
#include <string>

#include "data/ini/BaseDataIniFiles.h"
#include "lib/BaseSingle.h"

// The rule table "/equipment/refining/use_money": the gold a refining costs, by the equipment's
// rarity and the level the refining reaches.
class RefiningUseMoneyIni : public BaseDataIniFiles, public BaseSingle<RefiningUseMoneyIni> {
public:
    // rarity -> level reached -> gold.
    using Costs = std::map<int, std::map<int, int>>;

    std::string getIniFilePathName() override { return "/equipment/refining/use_money"; }
    void delValue() override { costs_.clear(); }
    // The members "1" to "3" (rarities), each an object of decimal levels.
    void setValue(const engine::ValueMap& table) override;

    const Costs& getCosts() const { return costs_; }
    // 0 when the table has no such entry.
    int getUseMoney(int rarity, int level) const;

private:
    Costs costs_;
};
