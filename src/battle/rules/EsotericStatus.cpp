#include "battle/rules/EsotericStatus.h"

#include <cmath>

#include "battle/rules/BattleArithmetic.h"
#include "battle/rules/SkillData.h"
#include "battle/rules/ValueText.h"
#include "data/master/EsotericMaster.h"

EsotericStatus::EsotericStatus(unsigned esotericId, int magic, int chant, int inte,
                               const SkillUtils::SkillCorrectMap& correctMap, int avatarId1, int avatarId2,
                               int avatarId3, int avatarId4)
    : esotericId_(esotericId),
      magic_(magic),
      chant_(chant),
      inte_(inte),
      correctMap_(correctMap),
      avatarId1_(avatarId1),
      avatarId2_(avatarId2),
      avatarId3_(avatarId3),
      avatarId4_(avatarId4) {
    const EsotericMasterValueEx* row = EsotericMaster::getOrCreate()->getValueFromPrimaryKey(static_cast<int>(esotericId));
    name_ = row->name();
    nameKana_ = row->name_kana();
    comment_ = row->comment();
    chantRate_ = row->chant();
    values_ = SkillData::parseValues(row->value());
    kind_ = row->kind();
    rank_ = row->rank();
    effectId_ = row->effect_id();
    effectPos_ = row->effect_pos();

    // In double and clamped: a large chant times the master's rate leaves the int range.
    addGauge_ = BattleArithmetic::roundToInt(static_cast<double>(chant) * chantRate_ / 10.0 / 5.0);
    maxCount_ = SkillData::maxCountOf(values_);
    // The damage effect's power is the commander's attack (getAttack); the effect itself then
    // deals that attack at the neutral rate.
    for (SkillDataValue& value : values_) {
        if (value.getEffectKind() != SkillDataValue::kEffectKindDamage) continue;
        basePower_ = ValueText::toInt(value.getValue());
        value.setValue("1.0");
    }
}

int EsotericStatus::getAttack() const {
    if (basePower_ == 0) return 0;
    const double i = inte_;
    const double m = magic_;
    const double power = basePower_;
    const double f = (i > 100 ? i * 0.2 + 100 : i) * 0.0025 + 0.5;
    const double g = m > 100 ? power * 2 * (m * 0.1 + 100) : 2 * power * m;
    // Truncated toward zero; a master power beyond reason stops at the int range.
    return BattleArithmetic::truncToInt(f * g);
}
