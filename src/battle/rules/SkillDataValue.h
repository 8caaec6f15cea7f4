#pragma once

#include <string>

#include "battle/rules/BattleBase.h"
#include "battle/rules/ValueText.h"

// One effect of a skill or esoteric: its kind, whose side it aims at (1 the actor's own, 2 the
// opposite), how many targets, how many times, and two texts whose meaning depends on the kind
// (a damage effect, kind 100, keeps its power rate in value).
class SkillDataValue {
public:
    static constexpr int kEffectKindDamage = 100;
    static constexpr int kTargetOwnSide = 1;
    static constexpr int kTargetOppositeSide = 2;

    SkillDataValue() = default;
    // The text "effectKind,target,targetCount,count,value,subValue", read leniently.
    explicit SkillDataValue(const std::string& text);
    virtual ~SkillDataValue() = default;
    SkillDataValue(const SkillDataValue&) = default;
    SkillDataValue& operator=(const SkillDataValue&) = default;
    // The split texts follow from the texts, so they take no part in the comparison.
    bool operator==(const SkillDataValue& other) const {
        return effectKind_ == other.effectKind_ && target_ == other.target_ && targetCount_ == other.targetCount_ &&
               count_ == other.count_ && value_ == other.value_ && subValue_ == other.subValue_;
    }

    int getEffectKind() const { return effectKind_; }
    int getTarget() const { return target_; }
    int getTargetCount() const { return targetCount_; }
    int getCount() const { return count_; }
    const std::string& getValue() const { return value_; }
    // The value text read whole as a number (0 when it is none), read once with the text: a
    // damage effect's rate and a speed shift are read for every action.
    float getValueNumber() const { return valueNumber_; }
    void setValue(const std::string& value);
    const std::string& getSubValue() const { return subValue_; }
    // The two texts split at ":", read once when the value is made: a turn reads them for every
    // effect of every action.
    const ValueText& getValueParts() const { return valueParts_; }
    const ValueText& getSubValueParts() const { return subValueParts_; }

    // The chara type of the targets for an actor of that type: the own side is the party (for
    // the player's commander and party, and any type above 4) or the enemies (for the opposing
    // commander and the enemies), the opposite side the other one; none for type 0 or another
    // target value.
    BattleBase::CharaType getTarget(int actorCharaType) const;

private:
    int effectKind_ = 0;
    int target_ = 0;
    int targetCount_ = 0;
    int count_ = 0;
    std::string value_;
    std::string subValue_;
    float valueNumber_ = 0.0f;
    ValueText valueParts_;
    ValueText subValueParts_;
};
