#include "battle/rules/SkillData.h"

#include <algorithm>

#include "battle/rules/ValueText.h"
#include "data/master/CharacterSkillMaster.h"

SkillData::SkillData(unsigned skillId, int level, bool isAwake, const SkillUtils::SkillCorrectMap& correctMap)
    : skillId_(skillId), level_(level), isAwake_(isAwake), correctMap_(correctMap) {
    const CharacterSkillMasterValueEx* row =
        CharacterSkillMaster::getOrCreate()->getValueFromPrimaryKey(static_cast<int>(skillId));
    values_ = parseValues(row->value());
    name_ = row->name();
    comment_ = row->comment();
    gauge_ = static_cast<float>(row->gauge());
    chargeSpeed_ = row->charge_speed();
    coolTime_ = row->cool_time();
    attackType_ = static_cast<BattleBase::AttackType>(row->attack_type());
    maxCount_ = maxCountOf(values_);
    effectId_ = row->effect_id();
    kind_ = row->kind();
    effectPos_ = row->effect_pos();
}

std::vector<SkillDataValue> SkillData::parseValues(const std::string& text) {
    std::vector<SkillDataValue> values;
    if (ValueText::isZeroText(text)) return values;
    const ValueText items(text, "_");
    for (const std::string& item : items.parts()) {
        // "a__b" or a trailing "_" leave empty items, which carry no effect.
        if (!item.empty()) values.emplace_back(item);
    }
    return values;
}

int SkillData::maxCountOf(const std::vector<SkillDataValue>& values) {
    int most = 0;
    for (const SkillDataValue& value : values) most = std::max(most, value.getCount());
    return most;
}
