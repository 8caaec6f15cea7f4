/*
 * Reads three cost sections whose keys are rarity letters and stores each under the numeric rarity
 * that the getters take. All three go through readByRarity(), so they treat a missing section or
 * rarity alike.
 */
#include "data/ini/CharacterEvolutionIni.h"

#include "core/PHPDefine.h"
#include "data/ini/IniMaps.h"
#include "data/master/RowReader.h"

namespace {
const std::pair<int, const char*> kRarityKeys[] = {
    {PHPDefine::kCharacterRarityN, "N"},   {PHPDefine::kCharacterRarityR, "R"},
    {PHPDefine::kCharacterRaritySR, "SR"}, {PHPDefine::kCharacterRarityUR, "UR"},
    {PHPDefine::kCharacterRarityLR, "LR"},
};

// A rarity the object lacks is left out, and so reads 0 as any absent key does.
std::map<int, int> readByRarity(const engine::ValueMap& table, const char* key) {
    std::map<int, int> values;
    const RowReader section(table);
    const engine::ValueMap* object = section.getMap(key);
    // A missing section gives an empty map, which then replaces whatever the member held before.
    if (!object) return values;
    const RowReader read(*object);
    for (const auto& [rarity, name] : kRarityKeys) {
        // The check keeps absent rarities out of the maps that the getters hand out, instead of
        // storing a 0 for them. A section {"N": 100, "SR": 500} becomes {1: 100, 3: 500}, and
        // looking up rarity 2 still answers 0.
        if (read.has(name)) values[rarity] = read.getInt(name);
    }
    return values;
}
}  // namespace

void CharacterEvolutionIni::delValue() {
    useGameMoney_.clear();
    derivationUseGameMoney_.clear();
    bribeUseItem_.clear();
}

void CharacterEvolutionIni::setValue(const engine::ValueMap& table) {
    useGameMoney_ = readByRarity(table, "use_game_money");
    derivationUseGameMoney_ = readByRarity(table, "derivation_use_game_money");
    bribeUseItem_ = readByRarity(table, "bribe_use_item");
}

int CharacterEvolutionIni::getUseGameMoney(int rarity) const { return IniMaps::find(useGameMoney_, rarity); }

int CharacterEvolutionIni::getDerivationUseGameMoney(int rarity) const {
    return IniMaps::find(derivationUseGameMoney_, rarity);
}

int CharacterEvolutionIni::getBribeUseItem(int rarity) const { return IniMaps::find(bribeUseItem_, rarity); }
