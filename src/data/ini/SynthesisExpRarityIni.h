#pragma once

#include <map>
#include <string>

#include "data/ini/BaseDataIniFiles.h"
#include "lib/BaseSingle.h"

// The rule table "/character/synthesis/exp_rarity": the experience a synthesis material gives
// per level by its rarity, the boosts for a material like its base, and the skill experience
// by the material skill's rank.
class SynthesisExpRarityIni : public BaseDataIniFiles, public BaseSingle<SynthesisExpRarityIni> {
public:
    std::string getIniFilePathName() override { return "/character/synthesis/exp_rarity"; }
    void delValue() override;
    // "base_exp_value" and "skill_exp" by decimal key, "boost_exp_rate" by name ("kind",
    // "element", "thema"); a missing object reads as empty.
    void setValue(const engine::ValueMap& table) override;

    // The material's fixed experience, else its level times its rarity's base; boosted by the
    // first likeness to the base (same kind, same element, a shared theme), rounded.
    int getSynthesisExp(int baseCharacterId, int materialCharacterId, int materialLevel) const;
    // The larger of the material's fixed skill experience and its skill rank's, the latter only
    // when both skills are of one kind.
    int getSynthesisSkillExp(int baseCharacterId, int materialCharacterId) const;

    const std::map<int, int>& getBaseExpValue() const { return baseExpValue_; }
    const std::map<std::string, float>& getBoostExpRate() const { return boostExpRate_; }
    const std::map<int, int>& getSkillExp() const { return skillExp_; }

private:
    std::map<int, int> baseExpValue_;
    std::map<std::string, float> boostExpRate_;
    std::map<int, int> skillExp_;
};
