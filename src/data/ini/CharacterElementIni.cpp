/*
 * Reads two flat number maps and one nested map of synthesis costs out of a single table object.
 * The costs come from one object per rarity, joined under the rarity number through kExpenseKeys,
 * and a lookup goes by rarity first and element level second.
 */
#include "data/ini/CharacterElementIni.h"

#include "core/PHPDefine.h"
#include "data/ini/IniMaps.h"

namespace {
const std::pair<int, const char*> kExpenseKeys[] = {
    {PHPDefine::kCharacterRarityN, "element_synthesis_expense_n"},
    {PHPDefine::kCharacterRarityR, "element_synthesis_expense_r"},
    {PHPDefine::kCharacterRaritySR, "element_synthesis_expense_sr"},
    {PHPDefine::kCharacterRarityUR, "element_synthesis_expense_ur"},
    {PHPDefine::kCharacterRarityLR, "element_synthesis_expense_lr"},
};
}  // namespace

void CharacterElementIni::delValue() {
    attackMagnification_.clear();
    defenseMagnification_.clear();
    expense_.clear();
}

void CharacterElementIni::setValue(const engine::ValueMap& table) {
    // Makes a direct call start from empty maps too, without relying on initResponse() having
    // cleared them.
    delValue();
    attackMagnification_ = IniMaps::readIntMap(table, "element_attack_magnification");
    defenseMagnification_ = IniMaps::readIntMap(table, "element_defense_magnification");
    // Each listed rarity gets an entry, even an empty one when its object is missing, so the cost
    // lookup then ends in 0 at the level step.
    for (const auto& [rarity, key] : kExpenseKeys) expense_[rarity] = IniMaps::readIntMap(table, key);
}

int CharacterElementIni::getElementSynthesisExpense(int rarity, int elementLevel) const {
    auto levels = expense_.find(rarity);
    return levels == expense_.end() ? 0 : IniMaps::find(levels->second, elementLevel);
}
