#pragma once

// What a party's theme skills do to one combatant: additions to its stats and skill gauge, and
// the factor of its skill damage. Every combatant of a battle owns one; the neutral record adds
// nothing and keeps the damage factor at 1.
class ThemaSkillEffectStatus {
public:
    ThemaSkillEffectStatus() = default;
    ThemaSkillEffectStatus(int hpAdd, int attackAdd, int defenseAdd, int speedAdd, float skillGaugeGain,
                           float skillDamageRate, float needSkillGaugeAdd);
    virtual ~ThemaSkillEffectStatus() = default;
    ThemaSkillEffectStatus(const ThemaSkillEffectStatus&) = default;
    ThemaSkillEffectStatus& operator=(const ThemaSkillEffectStatus&) = default;
    bool operator==(const ThemaSkillEffectStatus&) const = default;

    void setData(const ThemaSkillEffectStatus& other) { *this = other; }

    int getHpAdd() const { return hpAdd_; }
    int getAttackAdd() const { return attackAdd_; }
    int getDefenseAdd() const { return defenseAdd_; }
    int getSpeedAdd() const { return speedAdd_; }
    float getSkillGaugeGain() const { return skillGaugeGain_; }
    // 0 may arrive from a restored battle; the battle reads it as 1.
    float getSkillDamageRate() const { return skillDamageRate_; }
    float getNeedSkillGaugeAdd() const { return needSkillGaugeAdd_; }

private:
    int hpAdd_ = 0;
    int attackAdd_ = 0;
    int defenseAdd_ = 0;
    int speedAdd_ = 0;
    float skillGaugeGain_ = 0.0f;
    float skillDamageRate_ = 1.0f;
    float needSkillGaugeAdd_ = 0.0f;
};
