/*
 * Replays a recorded battle and demands the same log line for line, once through the simulator
 * class in this process and once through the built program run in a shell. Both ways read the same
 * seed, party and quest, so a change in what the rules do shows up as the first differing line.
 * Each in-process play loads the tables, then sets up, then runs. The last test feeds input that
 * set-up must turn down and looks for the reason in the error text.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "BattleSimulator.h"
#include "DataTestSupport.h"

namespace {

const std::string kSimDir = std::string(MIVY_SOURCE_DIR) + "/tests/battle/sim/";

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// "" when both logs agree; else the first line that differs, with both versions.
std::string firstDifference(const std::vector<std::string>& recorded, const std::vector<std::string>& played) {
    for (size_t i = 0; i < std::max(recorded.size(), played.size()); ++i) {
        const std::string want = i < recorded.size() ? recorded[i] : "(no line)";
        const std::string got = i < played.size() ? played[i] : "(no line)";
        if (want != got) return "line " + std::to_string(i + 1) + " differs:\n recorded " + want + "\n played   " + got;
    }
    return "";
}

std::string runBinary(const std::string& arguments) {
    // The error stream is folded into the returned text, so a refusal can be searched like a log.
    const std::string command = std::string(MIVY_BATTLE_SIM) + " " + arguments + " 2>&1";
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    pclose(pipe);
    return out;
}

class BattleSimulatorTest : public datatest::TableTest {
protected:
    // gtest's ASSERT macros cannot stand in a function that returns a value, so a failed load or
    // set-up is reported here but does not stop the run.
    std::string play(uint32_t seed, const engine::ValueMap& party, const engine::ValueMap& quest) {
        std::string error;
        EXPECT_TRUE(BattleSimulator::loadTables(MIVY_TABLE_FIXTURES, error)) << error;
        BattleSimulator simulator;
        EXPECT_TRUE(simulator.setUp(seed, party, quest, error)) << error;
        std::ostringstream log;
        simulator.run(log);
        return log.str();
    }
    engine::ValueMap fixture(const std::string& name) {
        engine::ValueMap out;
        std::string error;
        EXPECT_TRUE(BattleSimulator::readFixture(kSimDir + name, out, error)) << error;
        return out;
    }
    uint32_t seed() { return static_cast<uint32_t>(std::stoul(readFile(kSimDir + "seed"))); }
};

TEST_F(BattleSimulatorTest, TheRecordedBattlePlaysAgainLineForLine) {
    const std::vector<std::string> recorded = linesOf(readFile(kSimDir + "battle.jsonl"));
    ASSERT_GT(recorded.size(), 10u);
    const std::vector<std::string> played = linesOf(play(seed(), fixture("party.json"), fixture("quest.json")));
    EXPECT_EQ(firstDifference(recorded, played), "");
    EXPECT_NE(played.back().find("\"line\":\"end\""), std::string::npos);
}

TEST_F(BattleSimulatorTest, TheProgramPrintsTheSameLogTwiceAndAsTheRulesPlayIt) {
    const std::string arguments = "--seed " + std::to_string(seed()) + " --party " + kSimDir + "party.json --quest " +
                                  kSimDir + "quest.json";
    const std::string first = runBinary(arguments);
    const std::string second = runBinary(arguments);
    // Two runs that print nothing would compare equal, so output is required first.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, second);
    EXPECT_EQ(firstDifference(linesOf(readFile(kSimDir + "battle.jsonl")), linesOf(first)), "");
    const std::string other = runBinary("--seed 1 --party " + kSimDir + "party.json --quest " + kSimDir + "quest.json");
    EXPECT_NE(other, first) << "another seed plays another battle";
}

TEST_F(BattleSimulatorTest, FixturesTheRulesCannotPlayAreRefusedWithTheReason) {
    std::string error;
    ASSERT_TRUE(BattleSimulator::loadTables(MIVY_TABLE_FIXTURES, error)) << error;
    const engine::ValueMap party = fixture("party.json");
    struct Case {
        const char* enemyData;
        const char* reason;
    };
    for (const Case& c : {Case{"1:3_evil", "evil-spirit"}, Case{"1:3,77:2", "enemy 77"}, Case{"", "no wave"}}) {
        engine::ValueMap quest;
        quest["enemy_data"] = c.enemyData;
        BattleSimulator simulator;
        // The string is shared by the cases; a reason left from the previous one could satisfy the
        // search below.
        error.clear();
        EXPECT_FALSE(simulator.setUp(1, party, quest, error)) << c.enemyData;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    engine::ValueMap quest;
    quest["enemy_data"] = "1:3";
    BattleSimulator simulator;
    EXPECT_FALSE(simulator.setUp(1, engine::ValueMap(), quest, error));
    EXPECT_NE(error.find("no member"), std::string::npos) << error;
    // The seed file exists and can be read, so the refusal must come from its content.
    EXPECT_FALSE(BattleSimulator::readFixture(kSimDir + "seed", quest, error)) << "not a JSON object";
    EXPECT_NE(runBinary("--seed x --party a --quest b").find("seed"), std::string::npos);
}

}  // namespace
