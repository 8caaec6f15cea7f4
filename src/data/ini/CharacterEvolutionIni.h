#pragma once

#include <map>

#include "data/ini/BaseDataIniFiles.h"
#include "lib/BaseSingle.h"

// The rule table "/character/evolution": by rarity, the gold of an evolution and of a
// derivation, and the number of bribe items.
class CharacterEvolutionIni : public BaseDataIniFiles, public BaseSingle<CharacterEvolutionIni> {
public:
    std::string getIniFilePathName() override { return "/character/evolution"; }
    void delValue() override;
    // "use_game_money", "derivation_use_game_money" and "bribe_use_item", each keyed "N" to
    // "LR" for rarities 1 to 5; a rarity the reply lacks reads 0.
    void setValue(const engine::ValueMap& table) override;

    const std::map<int, int>& getUseGameMoney() const { return useGameMoney_; }
    const std::map<int, int>& getDerivationUseGameMoney() const { return derivationUseGameMoney_; }
    const std::map<int, int>& getBribeUseItem() const { return bribeUseItem_; }
    // 0 for a rarity the table lacks.
    int getUseGameMoney(int rarity) const;
    int getDerivationUseGameMoney(int rarity) const;
    int getBribeUseItem(int rarity) const;

private:
    std::map<int, int> useGameMoney_;
    std::map<int, int> derivationUseGameMoney_;
    std::map<int, int> bribeUseItem_;
};
