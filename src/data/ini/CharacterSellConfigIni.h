#pragma once

#include <map>

#include "data/ini/BaseDataIniFiles.h"
#include "lib/BaseSingle.h"

// The rule table "/character/sell_config": the gold a character sells for.
class CharacterSellConfigIni : public BaseDataIniFiles, public BaseSingle<CharacterSellConfigIni> {
public:
    std::string getIniFilePathName() override { return "/character/sell_config"; }
    void delValue() override;
    // "base_sell_value" by decimal rarity and "character_sell" by decimal character id; a
    // missing one reads as empty.
    void setValue(const engine::ValueMap& table) override;

    // A listed price wins; otherwise L = level / 250 + 1 and the price is
    // L * 4b^2 + L * limit * 4b^2 for the rarity's base b, in single precision, rounded.
    int getSellValue(int characterId, int rarity, int level, int limitCount) const;

    const std::map<int, int>& getBaseSellValue() const { return baseSellValue_; }
    const std::map<int, int>& getCharacterSell() const { return characterSell_; }

private:
    std::map<int, int> baseSellValue_;
    std::map<int, int> characterSell_;
};
