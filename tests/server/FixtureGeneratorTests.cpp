#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/TempPaths.h"

namespace {

namespace fs = std::filesystem;

// The committed table fixtures, accounts and replies are what server/data/tables/generate_tables.py
// writes. A row added to the JSON by hand, and not to the generator's modules, would be dropped
// the next time anyone runs it; this keeps the two one.
TEST(FixtureGeneratorTest, TheGeneratorWritesTheCommittedFixturesAgain) {
    const support::TempPaths temp;
    const fs::path source(MIVY_SERVER_DATA_DIR);
    const fs::path copy = fs::path(temp.root()) / "data";
    fs::copy(source, copy, fs::copy_options::recursive);
    const std::string command = "cd '" + (copy / "tables").string() + "' && python3 -B generate_tables.py";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    std::vector<std::string> differing;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(copy)) {
        if (!entry.is_regular_file()) continue;
        const fs::path relative = fs::relative(entry.path(), copy);
        const fs::path committed = source / relative;
        if (!fs::exists(committed)) {
            differing.push_back(relative.string() + " (written, not committed)");
        } else if (support::TempPaths::readFile(entry.path().string()) !=
                   support::TempPaths::readFile(committed.string())) {
            differing.push_back(relative.string());
        }
    }
    EXPECT_TRUE(differing.empty()) << "the generator's output differs from the committed "
                                   << differing.size() << " file(s), the first: " << (differing.empty() ? "" : differing.front());
}

}  // namespace
