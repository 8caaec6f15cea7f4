#pragma once

#include <string>
#include <vector>

#include "engine/Value.h"

// One character ranking as the server sends it, sorted by rank. Screens keep their own.
class CharacterRanking {
public:
    struct Value {
        int character_id = 0;
        int rank = 0;
        int point = 0;
    };

    // Adds the rows under the key ({"0": row, "1": row, ...}) to those held, then sorts all by
    // rank; a reply without the key changes nothing.
    void setValue(const engine::ValueMap& reply, const std::string& key);
    // The character's first row, or a row of zeros.
    Value getValueFromCharacterId(int characterId) const;
    std::vector<Value> getValueFromRank(int rank) const;
    const std::vector<Value>& getValues() const { return values_; }

private:
    std::vector<Value> values_;
};
