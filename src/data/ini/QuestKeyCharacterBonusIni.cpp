/*
 * Turns the rule table into a map from quest id to bonus. Lookups answer by value, so a caller's
 * copy outlives a reload.
 */
#include "data/ini/QuestKeyCharacterBonusIni.h"

#include "data/master/RowReader.h"
#include "lib/StrUtils.h"

void QuestKeyCharacterBonusIni::setValue(const engine::ValueMap& table) {
    for (const auto& [key, value] : table) {
        const std::optional<int> questId = RowReader::toDecimal(key);
        if (!questId || value.type() != engine::Value::Type::Map) continue;
        const RowReader read(value.asValueMap());
        BonusData bonus;
        bonus.characterId = read.getInt("character_id");
        for (const std::string& piece : qfn::StrUtils::split(read.getString("bonus_list"), ":")) {
            // A list such as "1:x:3" yields the kinds 1 and 3, in that order.
            if (auto kind = RowReader::toDecimal(piece)) {
                bonus.bonusList.push_back(static_cast<PHPDefine::KeyCharacterBonusKind>(*kind));
            }
        }
        bonus.text = read.getString("text");
        // Assignment, not insertion: of two keys that read as one id, the later replaces the
        // earlier.
        bonuses_[*questId] = std::move(bonus);
    }
}

QuestKeyCharacterBonusIni::BonusData QuestKeyCharacterBonusIni::getBonusData(int questId) const {
    auto it = bonuses_.find(questId);
    return it == bonuses_.end() ? BonusData() : it->second;
}
