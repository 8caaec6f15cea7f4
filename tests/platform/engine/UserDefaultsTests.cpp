/*
 * Checks the shared key-value store against a temporary writable folder: fallbacks for absent
 * keys, a round trip through disk, one store per folder, damaged files and conversion between
 * kinds. The store is a singleton that outlives a single test, so the fixture pairs it with a
 * fresh TempPaths and resets the file path before each body. Changes stay in memory until flush
 * writes them, and reload goes back to what was last written.
 */
#include <gtest/gtest.h>

#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "engine/UserDefaults.h"
#include "support/TempPaths.h"

using engine::UserDefaults;

namespace {

class UserDefaultsTest : public ::testing::Test {
protected:
    support::TempPaths paths;
    UserDefaults& defaults = UserDefaults::shared();
    void SetUp() override { defaults.setFilePath(""); }
};

TEST_F(UserDefaultsTest, MissingKeysGiveTheDefaults) {
    EXPECT_EQ(defaults.stringFor("name", "none"), "none");
    EXPECT_EQ(defaults.intFor("count", 7), 7);
    EXPECT_TRUE(defaults.boolFor("on", true));
    EXPECT_FLOAT_EQ(defaults.floatFor("f", 1.5f), 1.5f);
    EXPECT_DOUBLE_EQ(defaults.doubleFor("d", 2.25), 2.25);
    EXPECT_FALSE(defaults.hasKey("name"));
}

TEST_F(UserDefaultsTest, ValuesSurviveAFlushAndAReload) {
    defaults.setString("name", "ユーザー");
    defaults.setInt("count", -42);
    defaults.setInt64("big", 1234567890123ll);
    defaults.setBool("on", true);
    defaults.setFloat("volume", 0.8f);
    defaults.setDouble("ratio", 0.1);
    EXPECT_TRUE(defaults.hasUnflushedChanges());
    ASSERT_TRUE(defaults.flush());
    EXPECT_FALSE(defaults.hasUnflushedChanges());
    EXPECT_TRUE(engine::FileSystem::shared().fileExists(paths.writable() + UserDefaults::kFileName));

    defaults.setInt("count", 1);  // not flushed: dropped by the reload
    defaults.reload();
    EXPECT_EQ(defaults.stringFor("name"), "ユーザー");
    EXPECT_EQ(defaults.intFor("count"), -42);
    EXPECT_EQ(defaults.int64For("big"), 1234567890123ll);
    EXPECT_TRUE(defaults.boolFor("on"));
    EXPECT_FLOAT_EQ(defaults.floatFor("volume"), 0.8f);
    EXPECT_DOUBLE_EQ(defaults.doubleFor("ratio"), 0.1);

    defaults.remove("name");
    // Removal is a pending change like a set: without this flush the reload would bring the key
    // back from the file.
    defaults.flush();
    defaults.reload();
    EXPECT_FALSE(defaults.hasKey("name"));
}

TEST_F(UserDefaultsTest, EachWritableFolderHasItsOwnStore) {
    defaults.setString("who", "first");
    defaults.flush();
    {
        // While this object lives it is the current writable folder and the store follows it; the
        // first folder's values are back once it is destroyed.
        support::TempPaths other;
        EXPECT_EQ(defaults.stringFor("who", "nobody"), "nobody");
    }
    EXPECT_EQ(defaults.stringFor("who"), "first");
}

TEST_F(UserDefaultsTest, AnUnreadableFileIsKeptAsideNotOverwritten) {
    std::string path = paths.writable() + "custom.plist";
    paths.writeFile("writable/custom.plist", "<plist><dict><key>a</key>");
    defaults.setFilePath(path);
    engine::Log::setThreshold(engine::LogLevel::Silent);
    // The first read after the path change meets the cut-off file and falls back to 5; logging is
    // silenced just around that read.
    EXPECT_EQ(defaults.intFor("a", 5), 5);
    engine::Log::setThreshold(engine::LogLevel::Info);
    defaults.setInt("a", 1);
    ASSERT_TRUE(defaults.flush());
    auto& files = engine::FileSystem::shared();
    EXPECT_EQ(files.readText(path + ".broken"), "<plist><dict><key>a</key>");
    defaults.reload();
    EXPECT_EQ(defaults.intFor("a"), 1);
    defaults.setFilePath("");
}

TEST_F(UserDefaultsTest, TextAndNumbersConvertLeniently) {
    defaults.setString("n", "12abc");
    defaults.setInt("i", 3);
    // Reading stops at the first character that is not a digit, so 12abc gives 12.
    EXPECT_EQ(defaults.intFor("n"), 12);
    EXPECT_EQ(defaults.stringFor("i"), "3");
    EXPECT_TRUE(defaults.boolFor("i"));
}

}  // namespace
