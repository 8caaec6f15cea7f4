/*
 * Builds a skill from its master row. The constructor gathers the row's texts, the parsed effects
 * and the caller's correction factors into one definition shared between copies, and keeps the
 * plain numbers in the skill itself. parseValues supplies the effects, and maxCountOf condenses
 * them into the stored largest count.
 */
#include "battle/rules/SkillData.h"

#include <algorithm>
#include <utility>

#include "battle/rules/ValueText.h"
#include "data/master/CharacterSkillMaster.h"

SkillData::SkillData(unsigned skillId, int level, bool isAwake, const SkillUtils::SkillCorrectMap& correctMap)
    : skillId_(skillId), level_(level), isAwake_(isAwake) {
    const CharacterSkillMasterValueEx* row =
        CharacterSkillMaster::getOrCreate()->getValueFromPrimaryKey(static_cast<int>(skillId));
    Definition definition{parseValues(row->value()), row->name(), row->comment(), correctMap};
    // Has to come before the move below, which hands the effects over to the shared record.
    maxCount_ = maxCountOf(definition.values);
    definition_ = SharedRecord<Definition>(std::move(definition));
    gauge_ = static_cast<float>(row->gauge());
    chargeSpeed_ = row->charge_speed();
    coolTime_ = row->cool_time();
    attackType_ = static_cast<BattleBase::AttackType>(row->attack_type());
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

// Starting from 0 means an empty list gives 0 and a negative count cannot lower the result; counts
// 1, 3 and 2 give 3.
int SkillData::maxCountOf(const std::vector<SkillDataValue>& values) {
    int most = 0;
    for (const SkillDataValue& value : values) most = std::max(most, value.getCount());
    return most;
}
