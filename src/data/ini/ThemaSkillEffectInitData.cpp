/*
 * Carries two gauge start values out of ThemaUtils::getInitData().
 */
#include "data/ini/ThemaSkillEffectInitData.h"

ThemaSkillEffectInitData::ThemaSkillEffectInitData(float skillGaugeInit, int esotericGaugeInit)
    : skillGaugeInit_(skillGaugeInit), esotericGaugeInit_(esotericGaugeInit) {}
