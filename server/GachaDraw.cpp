/*
 * Builds one pool of characters per rarity from a line-up, then draws by walking cumulative
 * weights twice, first over the rarities and then inside the chosen pool.
 */
#include "GachaDraw.h"

#include "RowJson.h"
#include "ServerRandom.h"

using RowJson::numberOf;

GachaDraw::GachaDraw(const std::vector<long long>& rarityRates, const rapidjson::Value& lineUp) {
    if (lineUp.IsObject()) {
        for (const auto& member : lineUp.GetObject()) {
            const rapidjson::Value& entry = member.value;
            const long long id = numberOf(entry, "character_id");
            const int rarity = RowJson::intOf(entry, "rarity");
            const long long weight = numberOf(entry, "priority");
            // Skipping weights of 0 or less keeps each pool's total above 0, and rarity 1 or more
            // keeps the index below from going negative.
            if (id <= 0 || rarity <= 0 || weight <= 0) continue;
            pools_[rarity].characters.emplace_back(id, weight);
            pools_[rarity].total += weight;
            rarities_[id] = rarity;
        }
    }
    for (auto& [rarity, pool] : pools_) {
        const size_t index = static_cast<size_t>(rarity - 1);
        // A rarity beyond the listed rates, or with a negative rate, weighs 0 and is never picked.
        pool.weight = index < rarityRates.size() ? std::max(0LL, rarityRates[index]) : 0;
        total_ += pool.weight;
    }
}

long long GachaDraw::draw(ServerRandom& random) const {
    if (empty()) return 0;
    long long pick = static_cast<long long>(random.below(static_cast<uint64_t>(total_)));
    for (const auto& [rarity, pool] : pools_) {
        // With weights 70, 25 and 5, a pick of 80 passes the first pool, becomes 10 and lands in
        // the second.
        if (pick >= pool.weight) {
            pick -= pool.weight;
            continue;
        }
        long long character = static_cast<long long>(random.below(static_cast<uint64_t>(pool.total)));
        for (const auto& [id, weight] : pool.characters) {
            if (character < weight) return id;
            character -= weight;
        }
    }
    return 0;
}

int GachaDraw::rarityOf(long long characterId) const {
    auto it = rarities_.find(characterId);
    return it == rarities_.end() ? 0 : it->second;
}
