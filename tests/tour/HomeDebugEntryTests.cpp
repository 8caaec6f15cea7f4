// The home screen as a player and as a developer open it through the game binary: a default run
// shows no debug control and its mission button takes the tap; --debug, or the settings file's
// "development" key, brings the debug room's entry back.

#include <gtest/gtest.h>

#include <string>

#include "core/GameBinaryFixture.h"
#include "lib/JSON.h"
#include "support/TempPaths.h"

namespace {

// The friend bonus the returning player is shown on arrival, closed by its button; then the
// mission button, as a player taps them.
constexpr const char* kCloseBonus = " --tap 284,56@90";
constexpr const char* kTapMissions = " --tap 62,236@100";
constexpr const char* kDebugEntry = "[GoToDebugRoom]";

class HomeDebugEntryTest : public GameBinaryTest {};

TEST_F(HomeDebugEntryTest, APlayersHomeHasNoDebugEntryAndItsMissionButtonTakesTheTap) {
    std::string tree = run(std::string("--screen home") + kCloseBonus + " --frames 120 --tree");
    ASSERT_EQ(exitCode, 0) << errors;
    EXPECT_NE(tree.find("HomeScene"), std::string::npos);
    EXPECT_EQ(tree.find(kDebugEntry), std::string::npos) << tree;

    tree = run(std::string("--screen home") + kCloseBonus + kTapMissions + " --frames 200 --tree");
    ASSERT_EQ(exitCode, 0) << errors;
    EXPECT_NE(tree.find("MissionScene"), std::string::npos) << tree.substr(0, 2000);
}

TEST_F(HomeDebugEntryTest, ADevelopmentRunShowsTheEntry) {
    const std::string tree = run(std::string("--debug --screen home") + kCloseBonus + " --frames 120 --tree");
    ASSERT_EQ(exitCode, 0) << errors;
    EXPECT_NE(tree.find(kDebugEntry), std::string::npos);

    // The settings file's development key asks for it too.
    engine::ValueMap file = qfn::JSON::decodeObjectFromFile(settingsFile);
    file["development"] = engine::Value(true);
    settingsFile = paths.writeFile("development.json", qfn::JSON::encode(file));
    EXPECT_NE(run(std::string("--screen home") + kCloseBonus + " --frames 120 --tree").find(kDebugEntry),
              std::string::npos);
}

}  // namespace
