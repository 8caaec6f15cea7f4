/*
 * Picks one of five singleton level curves by rarity and forwards the lookup to it. The int
 * overloads cast and call the enum ones, which all end in table().
 */
#include "data/ini/CharacterExpTableIni.h"

#include "data/ini/CharacterExpTableIniLR.h"
#include "data/ini/CharacterExpTableIniN.h"
#include "data/ini/CharacterExpTableIniR.h"
#include "data/ini/CharacterExpTableIniSR.h"
#include "data/ini/CharacterExpTableIniUR.h"

// The curves are singletons of their own, so they have to be destroyed by name here; a curve for a
// new rarity needs a line here as well as a case in table().
CharacterExpTableIni::~CharacterExpTableIni() {
    CharacterExpTableIniN::destroyInstance();
    CharacterExpTableIniR::destroyInstance();
    CharacterExpTableIniSR::destroyInstance();
    CharacterExpTableIniUR::destroyInstance();
    CharacterExpTableIniLR::destroyInstance();
}

// Never answers null, which is why the callers use the result unchecked. The default covers every
// number outside N to UR, so a rarity of 0 reads the LR curve just as 5 does.
ExpTableIniBase* CharacterExpTableIni::table(int rarity) {
    switch (rarity) {
        case PHPDefine::kCharacterRarityN: return CharacterExpTableIniN::getOrCreate();
        case PHPDefine::kCharacterRarityR: return CharacterExpTableIniR::getOrCreate();
        case PHPDefine::kCharacterRaritySR: return CharacterExpTableIniSR::getOrCreate();
        case PHPDefine::kCharacterRarityUR: return CharacterExpTableIniUR::getOrCreate();
        default: return CharacterExpTableIniLR::getOrCreate();
    }
}

const ExpTableIniBase::LevelMap& CharacterExpTableIni::getExpTable(PHPDefine::CharacterRarity rarity) const {
    return table(rarity)->getExpList();
}

const ExpTableIniBase::LevelMap& CharacterExpTableIni::getExpTable(int rarity) const {
    // The cast checks nothing; an odd number is settled by the default case in table().
    return getExpTable(static_cast<PHPDefine::CharacterRarity>(rarity));
}

int CharacterExpTableIni::getExpFromLevel(PHPDefine::CharacterRarity rarity, int level) const {
    return table(rarity)->getExpFromLevel(level);
}

int CharacterExpTableIni::getExpFromLevel(int rarity, int level) const {
    return getExpFromLevel(static_cast<PHPDefine::CharacterRarity>(rarity), level);
}
