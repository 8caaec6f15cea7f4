/*
 * Collects ranking rows from server replies and keeps them in rank order for the lookups, which
 * scan from the front.
 */
#include "data/master/CharacterRanking.h"

#include <algorithm>

void CharacterRanking::setValue(const engine::ValueMap& reply, const std::string& key) {
    auto it = reply.find(key);
    if (it == reply.end()) return;
    const engine::ValueMap& rows = it->second.asValueMap();
    for (size_t i = 0; i < rows.size(); ++i) {
        // Looking keys up by number keeps the rows in numeric order; as text, "10" would sort
        // before "2".
        auto row = rows.find(std::to_string(i));
        if (row == rows.end()) continue;
        const engine::Value& entry = row->second;
        values_.push_back({entry["character_id"].asInt(), entry["rank"].asInt(), entry["point"].asInt()});
    }
    // Stability keeps tied ranks in the order they were added, which decides the first row found.
    std::stable_sort(values_.begin(), values_.end(), [](const Value& a, const Value& b) { return a.rank < b.rank; });
}

CharacterRanking::Value CharacterRanking::getValueFromCharacterId(int characterId) const {
    for (const Value& value : values_) {
        if (value.character_id == characterId) return value;
    }
    return {};
}

std::vector<CharacterRanking::Value> CharacterRanking::getValueFromRank(int rank) const {
    std::vector<Value> found;
    for (const Value& value : values_) {
        if (value.rank == rank) found.push_back(value);
    }
    return found;
}
