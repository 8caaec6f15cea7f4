#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <rapidjson/document.h>

// The character master as the server's endpoints need it (the same table the game loads): a
// character's status at a level (the interpolation of its breakpoints, as the game computes it),
// its rarity, kind, element, themes and skill, and the row of a character the player has just
// received.
class CharacterRules {
public:
    struct Master {
        long long characterId = 0;
        long long rootId = 0;
        int kind = 0;
        int element = 0;
        int rarity = 0;
        long long skillId = 0;
        bool noRing = false;
        std::vector<long long> themes;
        std::vector<long long> levels;  // the breakpoints; the last is the top level
        std::map<std::string, std::vector<long long>> statuses;  // "hp", "attack", "defense", "speed"
        std::string evolutionCharacterIds;
        long long topLevel() const { return levels.empty() ? 0 : levels.back(); }
    };

    explicit CharacterRules(std::string dataDir);

    // The master row of a character; one of all zeros for an id the master lacks.
    const Master& master(long long characterId);
    // A status ("hp", "attack", "defense", "speed") of a character at a level.
    long long statusAt(const Master& master, const char* status, long long level) const;
    // Sets the row's level and its statuses for that level; the totals keep what equipment adds.
    void setLevel(rapidjson::Document& row, long long level);
    // A character just received: level 1, the master's first values, no equipment, marked new.
    rapidjson::Document newRow(int ownId, long long uId, long long characterId, const std::string& date);

    static constexpr const char* kStatuses[4] = {"hp", "attack", "defense", "speed"};

private:
    void load();

    std::string dataDir_;
    std::once_flag loaded_;
    std::map<long long, Master> masters_;
    Master none_;
};
