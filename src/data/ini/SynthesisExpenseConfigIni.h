#pragma once

#include <map>

#include "data/ini/BaseDataIniFiles.h"
#include "lib/BaseSingle.h"

// The rule table "/character/synthesis/expense_config": the cost base of a synthesis by the
// base character's rarity.
class SynthesisExpenseConfigIni : public BaseDataIniFiles, public BaseSingle<SynthesisExpenseConfigIni> {
public:
    std::string getIniFilePathName() override { return "/character/synthesis/expense_config"; }
    void delValue() override { baseExpense_.clear(); }
    // "base_expense_value" by decimal rarity.
    void setValue(const engine::ValueMap& table) override;

    // The gold: level * 0.5 * 5 * (materials + limit sum) * v^2 for the rarity's base v (0 when
    // absent), in single precision, rounded. The synthesis screen passes 0 as the limit sum.
    int getExpense(int baseLevel, int baseRarity, int materialCount, int limitSum) const;

    const std::map<int, int>& getBaseExpenseValue() const { return baseExpense_; }

private:
    std::map<int, int> baseExpense_;
};
