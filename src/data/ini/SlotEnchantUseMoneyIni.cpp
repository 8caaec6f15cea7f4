/*
 * Loads one gold cost per rarity into a map and looks it up from there. The old costs go first, so
 * a table without "base_use_money" leaves none.
 */
#include "data/ini/SlotEnchantUseMoneyIni.h"

#include <optional>

#include "data/master/RowReader.h"

void SlotEnchantUseMoneyIni::setValue(const engine::ValueMap& table) {
    costs_.clear();
    const engine::ValueMap* costs = RowReader(table).getMap("base_use_money");
    if (!costs) return;
    for (const auto& [key, gold] : *costs) {
        if (const std::optional<int> rarity = RowReader::toDecimal(key)) costs_[*rarity] = gold.asInt();
    }
}

int SlotEnchantUseMoneyIni::getUseMoney(int rarity) const {
    auto cost = costs_.find(rarity);
    return cost == costs_.end() ? 0 : cost->second;
}
