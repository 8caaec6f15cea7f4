#pragma once

#include <map>
#include <string>

#include "core/PHPDefine.h"

// The numbers of the player's lifetime record (RecordScene::RecordData), computed by the record
// screen from the tables in memory and copied into its list when the list is built. Its own
// header, so that the list reads it without including the screen.
struct PlayRecordData {
    // Record key ("login_cnt", "deth_enemy_cnt", ...) -> value.
    std::map<std::string, long long> values;
    // Cleared normal quests by rank.
    std::map<PHPDefine::QuestRank, int> normalRanks;
    // Cleared event and character quests by rank, one map for both.
    std::map<PHPDefine::QuestRank, int> otherRanks;
    // Continent id -> completion in per cent, for every continent with a normal quest.
    std::map<int, int> continentCompletion;

    // The value of a key; 0 when absent.
    long long value(const std::string& key) const {
        auto it = values.find(key);
        return it == values.end() ? 0 : it->second;
    }
};
