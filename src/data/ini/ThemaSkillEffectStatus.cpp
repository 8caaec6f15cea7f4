/*
 * Stores the totals ThemaUtils::getStatusValue() works out, unclamped. The last three parameters
 * are all floats, so the compiler would not notice them swapped.
 */
#include "data/ini/ThemaSkillEffectStatus.h"

ThemaSkillEffectStatus::ThemaSkillEffectStatus(int hpAdd, int attackAdd, int defenseAdd, int speedAdd,
                                               float skillGaugeGain, float skillDamageRate, float needSkillGaugeAdd)
    : hpAdd_(hpAdd),
      attackAdd_(attackAdd),
      defenseAdd_(defenseAdd),
      speedAdd_(speedAdd),
      skillGaugeGain_(skillGaugeGain),
      skillDamageRate_(skillDamageRate),
      needSkillGaugeAdd_(needSkillGaugeAdd) {}
