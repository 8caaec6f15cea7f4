/*
 * Keeps two separate maps from rarity to ring count, each replaced as a whole by setValue() and
 * read through a lookup that answers 0 for a missing rarity.
 */
#include "data/ini/CharacterRingConfigIni.h"

#include "data/ini/IniMaps.h"

void CharacterRingConfigIni::delValue() {
    synthesisRing_.clear();
    sellRing_.clear();
}

void CharacterRingConfigIni::setValue(const engine::ValueMap& table) {
    synthesisRing_ = IniMaps::readIntMap(table, "synthesis_ring");
    sellRing_ = IniMaps::readIntMap(table, "sell_ring");
}

int CharacterRingConfigIni::getSynthesisRing(int rarity) const { return IniMaps::find(synthesisRing_, rarity); }

int CharacterRingConfigIni::getSellRing(int rarity) const { return IniMaps::find(sellRing_, rarity); }
