/*
 * Prices a character from a fixed list by id or, failing that, from a formula over its rarity's
 * base value.
 */
#include "data/ini/CharacterSellConfigIni.h"

#include "data/ini/IniMaps.h"

void CharacterSellConfigIni::delValue() {
    baseSellValue_.clear();
    characterSell_.clear();
}

void CharacterSellConfigIni::setValue(const engine::ValueMap& table) {
    baseSellValue_ = IniMaps::readIntMap(table, "base_sell_value");
    characterSell_ = IniMaps::readIntMap(table, "character_sell");
}

int CharacterSellConfigIni::getSellValue(int characterId, int rarity, int level, int limitCount) const {
    auto fixed = characterSell_.find(characterId);
    // A listed price ignores rarity, level and limit count, and a listed 0 is still a price.
    if (fixed != characterSell_.end()) return fixed->second;
    const float base = static_cast<float>(IniMaps::find(baseSellValue_, rarity));
    const float levelRate = static_cast<float>(level) / 250.0f + 1.0f;
    const float square = 4.0f * base * base;
    // Base 10 at level 125 with limit count 2 gives a rate of 1.5 and a square of 400, so 600 +
    // 1200 = 1800. A rarity without a base value sells for 0.
    return IniMaps::round(levelRate * square + levelRate * (static_cast<float>(limitCount) * square));
}
