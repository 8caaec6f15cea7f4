#include <gtest/gtest.h>

#include <array>
#include <cstdio>

#include "engine/Settings.h"
#include "lib/JSON.h"
#include "support/LocalServer.h"
#include "support/TempPaths.h"

#ifdef MIVY_GAME_BINARY

namespace {

// The game binary, headless, against a local server: a settings file of its own points it there
// and a writable folder of its own keeps its user defaults from one run to the next.
class GameBinaryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.start()) << server.error();
        engine::Settings& settings = engine::Settings::shared();
        engine::ValueMap file = qfn::JSON::decodeObjectFromFile(settings.path());
        ASSERT_FALSE(file.empty()) << settings.path();
        file["api"].asValueMap()["host"] = engine::Value(server.host());
        file["download"].asValueMap()["host"] = engine::Value(server.host());
        // The copy lives elsewhere: its key files are named by their full paths.
        file["keys"].asValueMap()["publicKey"] = engine::Value(settings.publicKeyFile());
        file["keys"].asValueMap()["privateKey"] = engine::Value(settings.privateKeyFile());
        settingsFile = paths.writeFile("settings.json", qfn::JSON::encode(file));
        writable = paths.root() + "game/";
    }

    // Runs the game; returns its standard output (the tree).
    std::string run(const std::string& arguments) {
        std::string command = "MIVY_SETTINGS=" + settingsFile + " MIVY_WRITABLE_PATH=" + writable + " " +
                              MIVY_GAME_BINARY + " --headless " + arguments + " 2>/dev/null";
        std::string out;
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return out;
        std::array<char, 4096> buffer{};
        while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
        exitCode = pclose(pipe);
        return out;
    }

    support::LocalServer server;
    support::TempPaths paths;
    std::string settingsFile;
    std::string writable;
    int exitCode = -1;
};

TEST_F(GameBinaryTest, TheLaunchPassesTheLogosAndRegistersAChangedTokenOnce) {
    std::string tree = run("--frames 400 --tree");
    EXPECT_EQ(exitCode, 0);
    EXPECT_NE(tree.find("MivyBirdScene"), std::string::npos) << tree;
    EXPECT_EQ(tree.find("LogoScene"), std::string::npos) << tree;
    EXPECT_NE(tree.find("TouchEffect"), std::string::npos) << "the overlay is there: " << tree;
    auto first = server.received("/minigame/reg_push_id.php");
    ASSERT_EQ(first.size(), 1u) << "a new device registers its token";
    EXPECT_TRUE(first[0].digestOk);
    EXPECT_NE(first[0].data.find("\"push_id\":"), std::string::npos);

    tree = run("--frames 400 --tree");
    EXPECT_NE(tree.find("MivyBirdScene"), std::string::npos) << tree;
    EXPECT_EQ(server.received("/minigame/reg_push_id.php").size(), 1u) << "an unchanged token is not sent again";
}

TEST_F(GameBinaryTest, TapsSkipTheLogos) {
    std::string tree = run("--frames 200 --tree");
    EXPECT_NE(tree.find("LogoScene"), std::string::npos) << "without taps the logos still show: " << tree;
    tree = run("--frames 200 --tree --tap 284,160@30 --tap 284,160@40");
    EXPECT_NE(tree.find("MivyBirdScene"), std::string::npos) << tree;
}

}  // namespace

#endif

// The launch road played through: logos skipped, the start button, then taps that carry the bird
// through the first gaps until it falls; the run ends on the result screen with its score.
TEST_F(GameBinaryTest, ATappedRunScoresAndEndsOnTheResultScreen) {
    std::string tree = run("--seed 1 --frames 900 --tree --tap 100,100@5 --tap 100,100@10 --tap 100,100@15 --tap 284,125@70 --tap 284,160@151 --tap 284,160@168 --tap 284,160@185 --tap 284,160@203 --tap 284,160@221 --tap 284,160@238 --tap 284,160@256 --tap 284,160@273 --tap 284,160@291 --tap 284,160@308 --tap 284,160@326 --tap 284,160@343 --tap 284,160@351 --tap 284,160@358 --tap 284,160@365 --tap 284,160@372 --tap 284,160@384");
    EXPECT_EQ(exitCode, 0);
    const size_t result = tree.find("name=\"Buttons\"");
    ASSERT_NE(result, std::string::npos) << tree;
    const size_t score = tree.find("name=\"Num\"");
    ASSERT_NE(score, std::string::npos) << tree;
    const size_t text = tree.find("text=\"", score);
    ASSERT_NE(text, std::string::npos);
    EXPECT_GE(std::atoi(tree.c_str() + text + 6), 1) << tree.substr(score, 120);
}
