#pragma once

#include <string>
#include <vector>

#include "battle/rules/BattleBase.h"
#include "battle/rules/ChangeStamp.h"
#include "battle/rules/SharedRecord.h"
#include "battle/rules/SkillDataValue.h"
#include "data/master/SkillUtils.h"

// A combatant's skill as the battle uses it: its cost, charge and cool time, its effects from
// the character skill master, the character's skill level and awakening, and the correction
// factors the caller starts it with.
class SkillData {
public:
    SkillData() = default;
    // Reads the skill's master row; a skill the table lacks reads its empty row.
    SkillData(unsigned skillId, int level, bool isAwake, const SkillUtils::SkillCorrectMap& correctMap);
    virtual ~SkillData() = default;
    SkillData(const SkillData&) = default;
    SkillData& operator=(const SkillData&) = default;
    bool operator==(const SkillData&) const = default;

    unsigned getSkillId() const { return skillId_; }
    const std::vector<SkillDataValue>& getValues() const { return definition_->values; }
    const std::string& getName() const { return definition_->name; }
    const std::string& getComment() const { return definition_->comment; }
    int getLevel() const { return level_; }
    bool getIsAwake() const { return isAwake_; }
    // The skill gauge one use costs, before reductions.
    float getGauge() const { return gauge_; }
    // Turns of charge before the skill fires: positive to fire in a later turn, negative to act
    // later in the same turn, 0 at once.
    int getChargeSpeed() const { return chargeSpeed_; }
    int getChargeCounter() const { return chargeCounter_; }
    void setChargeCounter(int turns) {
        chargeCounter_ = turns;
        stamp_.renew();
    }
    int getCoolTime() const { return coolTime_; }
    int getCoolTimeLeft() const { return coolTimeLeft_; }
    void setCoolTimeLeft(int turns) {
        coolTimeLeft_ = turns;
        stamp_.renew();
    }
    BattleBase::AttackType getAttackType() const { return attackType_; }
    // The largest count among the effects, 0 without effects.
    int getMaxCount() const { return maxCount_; }
    const SkillUtils::SkillCorrectMap& getCorrectMap() const { return definition_->correctMap; }
    int getEffectId() const { return effectId_; }
    int getKind() const { return kind_; }
    int getEffectPos() const { return effectPos_; }

    // Known equal without comparing the records whole: one is a copy of the other and neither
    // changed since. May be false for equal skills, never true for others.
    bool knownEqual(const SkillData& other) const { return stamp_.same(other.stamp_); }

    // The effects of a master "value" text, items joined by "_"; none for "" and "0", and none for
    // an empty item.
    static std::vector<SkillDataValue> parseValues(const std::string& text);
    static int maxCountOf(const std::vector<SkillDataValue>& values);

private:
    // What the master row and the caller fix when the skill is made; every copy shares it.
    struct Definition {
        std::vector<SkillDataValue> values;
        std::string name;
        std::string comment;
        SkillUtils::SkillCorrectMap correctMap;
        bool operator==(const Definition&) const = default;
    };

    unsigned skillId_ = 0;
    SharedRecord<Definition> definition_;
    int level_ = 0;
    bool isAwake_ = false;
    float gauge_ = 0.0f;
    int chargeSpeed_ = 0;
    int chargeCounter_ = 0;
    int coolTime_ = 0;
    int coolTimeLeft_ = 0;
    BattleBase::AttackType attackType_ = BattleBase::kAttackType0;
    int maxCount_ = 0;
    int effectId_ = 0;
    int kind_ = 0;
    int effectPos_ = 0;
    // Every setter takes a new one; copies keep it. No part of the value (it compares equal).
    ChangeStamp stamp_;
};
