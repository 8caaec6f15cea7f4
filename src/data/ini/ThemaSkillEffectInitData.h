#pragma once

// Where a party's theme skills start a battle's gauges: the skill gauge and the esoteric gauge.
class ThemaSkillEffectInitData {
public:
    ThemaSkillEffectInitData() = default;
    ThemaSkillEffectInitData(float skillGaugeInit, int esotericGaugeInit);
    virtual ~ThemaSkillEffectInitData() = default;
    ThemaSkillEffectInitData(const ThemaSkillEffectInitData&) = default;
    ThemaSkillEffectInitData& operator=(const ThemaSkillEffectInitData&) = default;

    float getSkillGaugeInit() const { return skillGaugeInit_; }
    int getEsotericGaugeInit() const { return esotericGaugeInit_; }

private:
    float skillGaugeInit_ = 0.0f;
    int esotericGaugeInit_ = 0;
};
