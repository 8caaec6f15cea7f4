/*
 * Splits one effect's text into its fields and works out which side it hits. The value text, its
 * number and its split parts are always set together through setValue.
 */
#include "battle/rules/SkillDataValue.h"

#include "battle/rules/ValueText.h"

SkillDataValue::SkillDataValue(const std::string& text) {
    const ValueText parts(text, ",");
    effectKind_ = parts.getInt(0);
    target_ = parts.getInt(1);
    targetCount_ = parts.getInt(2);
    count_ = parts.getInt(3);
    // For "100,2,1,3,1.5" the kind is 100, the target 2, with one target and a count of 3;
    // setValue keeps "1.5" and reads the number 1.5 from it.
    setValue(parts.getString(4));
    subValue_ = parts.getString(5);
    subValueParts_ = ValueText(subValue_, ":");
}

void SkillDataValue::setValue(const std::string& value) {
    value_ = value;
    valueNumber_ = ValueText::toFloat(value_);
    valueParts_ = ValueText(value_, ":");
}

// The answer is relative to the actor and never a commander: target 2 gives the enemies for a
// party member, but the party for an enemy.
BattleBase::CharaType SkillDataValue::getTarget(int actorCharaType) const {
    if (actorCharaType == BattleBase::kCharaTypeNone) return BattleBase::kCharaTypeNone;
    // Types 2 and 4 fight for the enemy side; every other type counts as the player's here.
    const bool enemySide =
        actorCharaType == BattleBase::kCharaTypeOpposingCommander || actorCharaType == BattleBase::kCharaTypeEnemy;
    switch (target_) {
        case kTargetOwnSide: return enemySide ? BattleBase::kCharaTypeEnemy : BattleBase::kCharaTypeParty;
        case kTargetOppositeSide: return enemySide ? BattleBase::kCharaTypeParty : BattleBase::kCharaTypeEnemy;
        default: return BattleBase::kCharaTypeNone;
    }
}
