#pragma once

#include <map>
#include <vector>

#include <rapidjson/document.h>

class ServerRandom;

// How the local server draws a summon's character (the real server's rule is not known; this
// one is plain and kept here alone): first a rarity, by the summon's rates taken as weights (one
// per rarity, rarity 1 first; a rarity without characters in the line-up drops out), then a
// character of that rarity, by its line-up weight ("priority").
class GachaDraw {
public:
    // `lineUp` is a line-up reply's map of entries {"character_id", "rarity", "priority"}.
    GachaDraw(const std::vector<long long>& rarityRates, const rapidjson::Value& lineUp);

    // Whether nothing can be drawn (no character, or no weight).
    bool empty() const { return total_ <= 0; }
    // A character id; 0 when nothing can be drawn.
    long long draw(ServerRandom& random) const;
    // The rarity of a character of the line-up; 0 for another.
    int rarityOf(long long characterId) const;

private:
    struct Pool {
        long long weight = 0;  // the rarity's rate
        long long total = 0;   // the sum of its characters' weights
        std::vector<std::pair<long long, long long>> characters;  // id, weight
    };

    std::map<int, Pool> pools_;
    std::map<long long, int> rarities_;
    long long total_ = 0;
};
