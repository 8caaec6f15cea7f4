#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Value.h"

class EnemyBattleManager;
class OrderData;

// Plays whole battles headless with the battle rules: a party fixture (members with character,
// skill and equipment-skill ids and their totals, a commander, a friend) against a quest fixture
// (the entry reply's "enemy_data", drops and "stage_effect", the limit and speed turns and the
// gimmick correction), with the master rows of the table fixtures. Each turn's choices are the
// auto-battle rules'. The log is JSON lines, one per playback record, one per turn start and one
// for the end; every number is printed in one fixed form, so a seed and the fixtures give the same
// bytes on every run and build.
class BattleSimulator {
public:
    // A battle never runs longer than this many turns (the turn counter stops at 99).
    static constexpr int kTurnLimit = 200;

    // Loads the master tables the battle reads from the table fixture folder (its master/
    // subfolder). False, with the problem in `error`, when a table is missing or unreadable.
    static bool loadTables(const std::string& tablesDir, std::string& error);
    // Reads a fixture file through the bounded JSON reader; false with a message when it is not
    // a JSON object.
    static bool readFixture(const std::string& path, engine::ValueMap& out, std::string& error);

    // Sets the battle up from the fixtures; false with a message for a fixture the rules cannot
    // play (no party member, a wave of an unknown enemy, an evil-spirit wave).
    bool setUp(uint32_t seed, const engine::ValueMap& party, const engine::ValueMap& quest, std::string& error);
    // Plays the battle to its end, writing the log; the final result (1 won, 2 lost, 3 both, 0
    // when the turn limit ran out).
    int run(std::ostream& log);

    // One line of the log for a record, a turn start and the end.
    static std::string recordLine(int turn, int wave, const OrderData& record, float skillGauge);
    std::string turnStartLine(int turn, int wave) const;
    std::string endLine(int result, int turns) const;

private:
    EnemyBattleManager* manager() const;
    int waveCount_ = 0;
};
