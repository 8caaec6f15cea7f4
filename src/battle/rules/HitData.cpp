/*
 * Adds a later hit's numbers into an earlier one.
 */
#include "battle/rules/HitData.h"

#include <algorithm>

void HitData::merge(const HitData& other) {
    damage_ += other.damage_;
    totalDamage_ += other.totalDamage_;
    isCritical_ = false;
    comboType_ = BattleBase::kComboTypeNone;
    addSkillGauge_ += other.addSkillGauge_;
    // Max and current are compared separately: 500/120 merged with 480/150 gives 480/120.
    targetHp_ = BattleValue<int>(std::min(targetHp_.max, other.targetHp_.max),
                                 std::min(targetHp_.current, other.targetHp_.current));
}
