/*
 * Works out what a material gives its base character in a synthesis, as experience and as skill
 * experience. Both start from the fixed values of SynthesisExpCharacterIni, so that table has to
 * be loaded too, and combine them with this table's values by rarity or rank. Characters and
 * skills are looked up in their masters at each call.
 */
#include "data/ini/SynthesisExpRarityIni.h"

#include <algorithm>

#include "data/ini/IniMaps.h"
#include "data/ini/SynthesisExpCharacterIni.h"
#include "data/master/CharacterMaster.h"
#include "data/master/CharacterSkillMaster.h"

namespace {
// One common theme is enough; an empty list on either side never matches.
bool sharesThema(const CharacterMasterValueEx& material, const CharacterMasterValueEx& base) {
    const std::vector<int>& baseThemas = base.thema_id_list();
    for (int thema : material.thema_id_list()) {
        if (std::find(baseThemas.begin(), baseThemas.end(), thema) != baseThemas.end()) return true;
    }
    return false;
}
}  // namespace

void SynthesisExpRarityIni::delValue() {
    baseExpValue_.clear();
    boostExpRate_.clear();
    skillExp_.clear();
}

void SynthesisExpRarityIni::setValue(const engine::ValueMap& table) {
    baseExpValue_ = IniMaps::readIntMap(table, "base_exp_value");
    boostExpRate_ = IniMaps::readFloatMap(table, "boost_exp_rate");
    skillExp_ = IniMaps::readIntMap(table, "skill_exp");
}

int SynthesisExpRarityIni::getSynthesisExp(int baseCharacterId, int materialCharacterId, int materialLevel) const {
    const CharacterMaster* characters = CharacterMaster::getOrCreate();
    const CharacterMasterValueEx* base = characters->getValueFromPrimaryKey(baseCharacterId);
    const CharacterMasterValueEx* material = characters->getValueFromPrimaryKey(materialCharacterId);
    float exp = static_cast<float>(SynthesisExpCharacterIni::getOrCreate()->getExp(materialCharacterId));
    // 0 stands for "no fixed value", so a character listed with 0 is treated like an unlisted one.
    // A fixed value ignores the material's level but is still boosted below.
    if (exp == 0.0f) {
        // With level 10, a base value of 100 and a boost of 1.5, the result is 10 * 100 * 1.5 =
        // 1500.
        exp = static_cast<float>(materialLevel) * static_cast<float>(IniMaps::find(baseExpValue_, material->rarity()));
    }
    float boost = 1.0f;
    // The chain stops at the first match, so boosts do not add up: a material of the same kind and
    // the same element gets the "kind" rate alone, even if the "element" rate is higher.
    if (material->kind() == base->kind()) {
        boost = IniMaps::find(boostExpRate_, "kind");
    } else if (material->element() == base->element()) {
        boost = IniMaps::find(boostExpRate_, "element");
    } else if (sharesThema(*material, *base)) {
        boost = IniMaps::find(boostExpRate_, "thema");
    }
    return IniMaps::round(exp * boost);
}

int SynthesisExpRarityIni::getSynthesisSkillExp(int baseCharacterId, int materialCharacterId) const {
    const int fixed = SynthesisExpCharacterIni::getOrCreate()->getSkillExp(materialCharacterId);
    const CharacterMaster* characters = CharacterMaster::getOrCreate();
    const CharacterSkillMaster* skills = CharacterSkillMaster::getOrCreate();
    const int baseSkillId = characters->getValueFromPrimaryKey(baseCharacterId)->skill_id();
    const int materialSkillId = characters->getValueFromPrimaryKey(materialCharacterId)->skill_id();
    const auto* baseSkill = skills->getValueFromPrimaryKey(baseSkillId);
    const auto* materialSkill = skills->getValueFromPrimaryKey(materialSkillId);
    // The rank is the material's; the base's skill only decides whether the rank counts at all.
    const int byRank = baseSkill->kind() == materialSkill->kind() ? IniMaps::find(skillExp_, materialSkill->rank()) : 0;
    // The two are not summed: fixed 50 and rank value 30 give 50. The fixed part needs no matching
    // skill kind.
    return std::max(fixed, byRank);
}
