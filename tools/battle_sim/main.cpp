// battle_sim: plays a battle from fixtures and prints its log as JSON lines.
//   battle_sim --seed N --party PARTY.json --quest QUEST.json [--tables DIR]
// DIR defaults to the table fixtures of the source tree (server/data/tables). Exit code 0 when the
// battle was played, 2 for bad arguments or fixtures.
#include <cstdlib>
#include <iostream>
#include <string>

#include "BattleSimulator.h"

#ifndef MIVY_TABLE_FIXTURES
#define MIVY_TABLE_FIXTURES "server/data/tables"
#endif

int main(int argc, char** argv) {
    std::string seedText;
    std::string partyPath;
    std::string questPath;
    std::string tables = MIVY_TABLE_FIXTURES;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        const std::string value = argv[i + 1];
        if (option == "--seed") {
            seedText = value;
        } else if (option == "--party") {
            partyPath = value;
        } else if (option == "--quest") {
            questPath = value;
        } else if (option == "--tables") {
            tables = value;
        } else {
            std::cerr << "battle_sim: unknown option " << option << "\n";
            return 2;
        }
    }
    if (argc % 2 == 0 || seedText.empty() || partyPath.empty() || questPath.empty()) {
        std::cerr << "usage: battle_sim --seed N --party PARTY.json --quest QUEST.json [--tables DIR]\n";
        return 2;
    }
    char* end = nullptr;
    const unsigned long seed = std::strtoul(seedText.c_str(), &end, 10);
    if (!end || *end != '\0' || seed > 0xffffffffUL) {
        std::cerr << "battle_sim: the seed is not a 32-bit number: " << seedText << "\n";
        return 2;
    }
    std::string error;
    engine::ValueMap party;
    engine::ValueMap quest;
    BattleSimulator simulator;
    if (!BattleSimulator::loadTables(tables, error) || !BattleSimulator::readFixture(partyPath, party, error) ||
        !BattleSimulator::readFixture(questPath, quest, error) ||
        !simulator.setUp(static_cast<uint32_t>(seed), party, quest, error)) {
        std::cerr << "battle_sim: " << error << "\n";
        return 2;
    }
    simulator.run(std::cout);
    return 0;
}
