#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "StoryTestSupport.h"
#include "lib/Base64.h"
#include "story/ConversationScript.h"
#include "support/TempPaths.h"

namespace {

const std::vector<std::string> kFixtures = {"walk", "stage", "shake", "sound", "messages", "choice", "skip"};

// Runs the script tool; its exit code.
int tool(const std::string& arguments) {
    const int status = std::system((std::string(MIVY_CONVERSATION_TOOL) + " " + arguments + " 2>/dev/null").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ConversationScriptTest, PackedFixturesUnpackToTheirSources) {
    for (const std::string& name : kFixtures) {
        const std::string source = storytest::fixtureSource(name);
        ASSERT_FALSE(source.empty()) << name;
        // What the build packed for the server, and a pack of our own.
        EXPECT_EQ(ConversationScript::unpack(storytest::fixtureScript(name)), source) << name;
        EXPECT_EQ(ConversationScript::unpack(storytest::pack(source)), source) << name;
    }
}

TEST(ConversationScriptTest, TheToolPacksAndUnpacksWithFreshSaltAndPassword) {
    support::TempPaths paths;
    const std::string source = std::string(MIVY_CONVERSATION_SOURCE_DIR) + "/choice.xml";
    const std::string first = paths.root() + "first.txt", second = paths.root() + "second.txt";
    const std::string back = paths.root() + "back.xml";
    ASSERT_EQ(tool("pack " + source + " " + first), 0);
    ASSERT_EQ(tool("pack " + source + " " + second), 0);
    ASSERT_EQ(tool("unpack " + first + " " + back), 0);
    EXPECT_EQ(support::TempPaths::readFile(back), storytest::fixtureSource("choice"));

    // Salt and password are new each time: the same source never packs to the same text.
    const std::vector<uint8_t> a = qfn::base64Decode(support::TempPaths::readFile(first));
    const std::vector<uint8_t> b = qfn::base64Decode(support::TempPaths::readFile(second));
    ASSERT_EQ(a.size(), b.size());
    EXPECT_NE(std::vector<uint8_t>(a.begin(), a.begin() + 16), std::vector<uint8_t>(b.begin(), b.begin() + 16));
    EXPECT_NE(std::vector<uint8_t>(a.end() - 16, a.end()), std::vector<uint8_t>(b.end() - 16, b.end()));
}

TEST(ConversationScriptTest, TheToolRefusesWhatIsNotAScript) {
    support::TempPaths paths;
    const std::string broken = paths.writeFile("broken.xml", "<script><message>open");
    const std::string garbage = paths.writeFile("garbage.txt", "bm90IGEgc2NyaXB0IGF0IGFsbCwgbm90IGF0IGFsbCE=");
    EXPECT_EQ(tool("pack " + broken + " " + paths.root() + "out.txt"), 1);
    EXPECT_EQ(tool("unpack " + garbage + " " + paths.root() + "out.xml"), 1);
    EXPECT_EQ(tool("shuffle " + broken + " x"), 2);
}

TEST(ConversationScriptTest, ShortDamagedOrOversizedTextsLoadNothing) {
    std::string error;
    // Fewer bytes than the salt and the password together, and exactly those with no payload.
    EXPECT_EQ(ConversationScript::unpack(qfn::base64Encode(std::string(31, 'x')), &error), "");
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(ConversationScript::unpack(qfn::base64Encode(std::string(32, 'x'))), "");
    EXPECT_EQ(ConversationScript::unpack(""), "");
    EXPECT_EQ(ConversationScript::unpack("%%% not base64 %%%"), "");

    // One scrambled byte changed: the stream no longer inflates.
    std::vector<uint8_t> bytes = qfn::base64Decode(storytest::fixtureScript("walk"));
    ASSERT_GT(bytes.size(), 40u);
    bytes[20] ^= 0x5A;
    EXPECT_EQ(ConversationScript::unpack(qfn::base64Encode(bytes)), "");

    // The inflated text may fill the bound, not pass it.
    std::string large(ConversationScript::kMaxXmlSize, ' ');
    EXPECT_EQ(ConversationScript::unpack(storytest::pack(large)).size(), large.size());
    large.push_back(' ');
    EXPECT_EQ(ConversationScript::unpack(storytest::pack(large), &error), "");
}

}  // namespace
