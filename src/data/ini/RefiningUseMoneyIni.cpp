/*
 * Loads gold costs into a two-step map, rarity first and then level, and looks them up in the same
 * order.
 */
#include "data/ini/RefiningUseMoneyIni.h"

#include <optional>

#include "data/master/RowReader.h"

namespace {
constexpr int kRarityMin = 1;
constexpr int kRarityMax = 3;
}  // namespace

void RefiningUseMoneyIni::setValue(const engine::ValueMap& table) {
    costs_.clear();
    for (int rarity = kRarityMin; rarity <= kRarityMax; ++rarity) {
        const engine::ValueMap* levels = RowReader(table).getMap(std::to_string(rarity).c_str());
        if (!levels) continue;
        // Creates the rarity's entry even when none of its keys is a number; getUseMoney() then
        // finds no level and answers 0.
        std::map<int, int>& costs = costs_[rarity];
        for (const auto& [key, gold] : *levels) {
            // Keys that are not decimal are skipped.
            if (const std::optional<int> level = RowReader::toDecimal(key)) costs[*level] = gold.asInt();
        }
    }
}

int RefiningUseMoneyIni::getUseMoney(int rarity, int level) const {
    auto levels = costs_.find(rarity);
    if (levels == costs_.end()) return 0;
    auto cost = levels->second.find(level);
    return cost == levels->second.end() ? 0 : cost->second;
}
