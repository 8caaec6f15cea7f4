/*
 * Fills three separate maps by character id and answers each getter from its own map. A character
 * may appear in one and not in the others. SynthesisExpRarityIni asks for the first two before or
 * beside its own rarity and rank values.
 */
#include "data/ini/SynthesisExpCharacterIni.h"

#include "data/ini/IniMaps.h"

void SynthesisExpCharacterIni::delValue() {
    exp_.clear();
    skillExp_.clear();
    limit_.clear();
}

void SynthesisExpCharacterIni::setValue(const engine::ValueMap& table) {
    exp_ = IniMaps::readIntMap(table, "exp");
    skillExp_ = IniMaps::readIntMap(table, "skill_exp");
    limit_ = IniMaps::readIntMap(table, "limit");
}

int SynthesisExpCharacterIni::getExp(int characterId) const { return IniMaps::find(exp_, characterId); }

int SynthesisExpCharacterIni::getSkillExp(int characterId) const { return IniMaps::find(skillExp_, characterId); }

int SynthesisExpCharacterIni::getLimit(int characterId) const { return IniMaps::find(limit_, characterId); }
