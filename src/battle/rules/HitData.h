#pragma once

#include "battle/rules/BattleBase.h"
#include "battle/rules/BattleValue.h"

// One hit of an action on one target.
class HitData {
public:
    HitData() = default;
    HitData(int damage, int totalDamage, bool isCritical, BattleBase::ComboType comboType, float addSkillGauge,
            const BattleValue<int>& targetHp)
        : damage_(damage),
          totalDamage_(totalDamage),
          isCritical_(isCritical),
          comboType_(comboType),
          addSkillGauge_(addSkillGauge),
          targetHp_(targetHp) {}
    virtual ~HitData() = default;
    HitData(const HitData&) = default;
    HitData& operator=(const HitData&) = default;

    // Folds a later hit into this one: damages and gauge gains add up, the target's HP is the
    // lower of the two, and the folded hit shows neither critical nor combo.
    void merge(const HitData& other);

    int getDamage() const { return damage_; }
    // This action's damage to this target so far, this hit included.
    int getTotalDamage() const { return totalDamage_; }
    bool getIsCritical() const { return isCritical_; }
    BattleBase::ComboType getComboType() const { return comboType_; }
    float getAddSkillGauge() const { return addSkillGauge_; }
    // The target's HP after the hit.
    const BattleValue<int>& getTargetHp() const { return targetHp_; }

private:
    int damage_ = 0;
    int totalDamage_ = 0;
    bool isCritical_ = false;
    BattleBase::ComboType comboType_ = BattleBase::kComboTypeNone;
    float addSkillGauge_ = 0.0f;
    BattleValue<int> targetHp_;
};
