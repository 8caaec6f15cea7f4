#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace {

// The rules are a pure model, so that a battle runs headless and replays from a seed: of the
// engine they use only values, the node pool values are made of and the random source, of the
// game only the tables, the shared server numbers and the in-house library. A view, node, movie,
// sound or network header showing up here is a design fault, caught before it grows.
bool allowed(const std::string& header) {
    static const std::regex kAllowed(
        R"(^(battle/rules/.*|data/(master|user|ini)/.*|lib/.*|core/PHPDefine\.h|engine/(Value|NodePool|RandomSource)\.h)$)");
    return std::regex_match(header, kAllowed);
}

TEST(BattleRulesBoundaryTest, RulesIncludeOnlyTablesValuesAndTheRandomSource) {
    const std::filesystem::path rules = std::filesystem::path(MIVY_SOURCE_DIR) / "src/battle/rules";
    ASSERT_TRUE(std::filesystem::is_directory(rules)) << rules;
    const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(rules)) {
        std::ifstream file(entry.path());
        std::string line;
        ++files;
        while (std::getline(file, line)) {
            std::smatch match;
            if (std::regex_search(line, match, include)) {
                EXPECT_TRUE(allowed(match[1])) << entry.path().filename().string() << " includes " << match[1];
            }
        }
    }
    EXPECT_GT(files, 0);
}

}  // namespace
