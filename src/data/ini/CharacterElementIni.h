#pragma once

#include <map>

#include "data/ini/BaseDataIniFiles.h"
#include "lib/BaseSingle.h"

// The rule table "/character/element": the gold of raising a character's element level by
// rarity, and the element magnifications.
class CharacterElementIni : public BaseDataIniFiles, public BaseSingle<CharacterElementIni> {
public:
    // rarity -> element level -> gold.
    using Expense = std::map<int, std::map<int, int>>;

    std::string getIniFilePathName() override { return "/character/element"; }
    void delValue() override;
    // The two magnification objects and "element_synthesis_expense_" + n, r, sr, ur, lr for
    // rarities 1 to 5; a missing object reads as empty.
    void setValue(const engine::ValueMap& table) override;

    const std::map<int, int>& getAttackMagnification() const { return attackMagnification_; }
    const std::map<int, int>& getDefenseMagnification() const { return defenseMagnification_; }
    const Expense& getElementSynthesisExpense() const { return expense_; }
    // The gold of reaching the element level; 0 when the table lacks it.
    int getElementSynthesisExpense(int rarity, int elementLevel) const;

private:
    std::map<int, int> attackMagnification_;
    std::map<int, int> defenseMagnification_;
    Expense expense_;
};
