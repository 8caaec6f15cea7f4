#include "data/ini/SynthesisExpenseConfigIni.h"

#include "data/ini/IniMaps.h"

void SynthesisExpenseConfigIni::setValue(const engine::ValueMap& table) {
    baseExpense_ = IniMaps::readIntMap(table, "base_expense_value");
}

int SynthesisExpenseConfigIni::getExpense(int baseLevel, int baseRarity, int materialCount, int limitSum) const {
    const long long base = IniMaps::find(baseExpense_, baseRarity);
    // The square is taken as an integer, as the cost rule has it.
    const float square = static_cast<float>(base * base);
    return IniMaps::round(static_cast<float>(baseLevel) * 0.5f * 5.0f * static_cast<float>(materialCount + limitSum) *
                          square);
}
