#pragma once

#include "core/PHPDefine.h"
#include "data/ini/ExpTableIniBase.h"
#include "lib/BaseSingle.h"

// The characters' level curves by rarity; never requested itself, it owns no data. A rarity
// past UR reads the LR curve.
class CharacterExpTableIni : public BaseSingle<CharacterExpTableIni> {
public:
    // Takes the five curves with it.
    ~CharacterExpTableIni() override;

    const ExpTableIniBase::LevelMap& getExpTable(PHPDefine::CharacterRarity rarity) const;
    const ExpTableIniBase::LevelMap& getExpTable(int rarity) const;
    // 0 for a level the curve lacks.
    int getExpFromLevel(PHPDefine::CharacterRarity rarity, int level) const;
    int getExpFromLevel(int rarity, int level) const;

private:
    static ExpTableIniBase* table(int rarity);
};
