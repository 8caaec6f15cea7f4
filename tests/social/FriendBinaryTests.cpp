/*
 * Runs the built game once per friend screen and checks its exit code, the scene tree it prints
 * and, where a screen makes one, the request that reached the local server. SetUp writes a
 * settings file that points at that server, run() starts the binary with it and collects its
 * standard output, and the test searches that text. Everything below the includes is compiled only
 * when MIVY_GAME_BINARY is defined.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

#include "engine/Settings.h"
#include "lib/JSON.h"
#include "support/LocalServer.h"
#include "support/TempPaths.h"

#ifdef MIVY_GAME_BINARY

namespace {

// The friend screens opened through the game binary, headless, for the account "friends" (four
// friends, three offers, two sent requests) of a local server.
class FriendBinaryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.start()) << server.error();
        engine::Settings& settings = engine::Settings::shared();
        // The settings in use serve as the base, so that only the hosts and key files differ in
        // the copy the game reads.
        engine::ValueMap file = qfn::JSON::decodeObjectFromFile(settings.path());
        ASSERT_FALSE(file.empty()) << settings.path();
        file["api"].asValueMap()["host"] = engine::Value(server.host());
        file["download"].asValueMap()["host"] = engine::Value(server.host());
        file["keys"].asValueMap()["publicKey"] = engine::Value(settings.publicKeyFile());
        file["keys"].asValueMap()["privateKey"] = engine::Value(settings.privateKeyFile());
        settingsFile = paths.writeFile("settings.json", qfn::JSON::encode(file));
    }

    // The run's scene tree; the last frame goes to <screenshots>/friends/binary-<screen>.png.
    std::string run(const std::string& screen, const std::string& more = "") {
        const std::string shot = std::string(MIVY_SCREENSHOT_DIR) + "/friends/binary-" + screen + ".png";
        // The two variables are set for this one process only. Standard error is dropped, so the
        // text searched is what the game writes to standard output.
        const std::string command = "MIVY_SETTINGS=" + settingsFile + " MIVY_WRITABLE_PATH=" + paths.root() +
                                    "game/ " + MIVY_GAME_BINARY + " --headless --account friends --screen " + screen +
                                    " --frames 150 --tree --screenshot " + shot + " " + more + " 2>/dev/null";
        std::string out;
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return out;
        std::array<char, 4096> buffer{};
        while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
        const int status = pclose(pipe);
        // A run ended by a signal has no exit status; -1 keeps it from passing for a clean exit
        // with 0.
        exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return out;
    }
    static bool has(const std::string& tree, const std::string& text) { return tree.find(text) != std::string::npos; }

    support::LocalServer server;
    support::TempPaths paths;
    std::string settingsFile;
    int exitCode = -1;
};

TEST_F(FriendBinaryTest, EachFriendScreenOpensForTheFixtureAccount) {
    const struct {
        const char* screen;
        const char* screenClass;
        std::vector<std::string> shows;
        const char* request;  // the screen's own request, or null
    } cases[] = {
        {"friend", "FriendScene", {"PendingBtn", "フレンド一覧"}, nullptr},
        {"friend-list", "FriendListScene", {"リリア", "ガルド", "ミナ", "ソウ", "  4/ 30"}, "/friend/get_friends_data.php"},
        {"friend-pending", "FriendPendingScene", {"エマ", "クロ", "ハル", "申請中一覧へ"}, "/friend/get_pending_data.php"},
        {"friend-find", "FriendFindScene", {"検索する", "  4/ 30"}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        // Each case starts from a reset server, so that it does not depend on what an earlier run
        // did.
        ASSERT_TRUE(server.reset());
        const std::string tree = run(c.screen);
        EXPECT_EQ(exitCode, 0);
        EXPECT_TRUE(has(tree, c.screenClass)) << tree;
        // The texts may stand anywhere in the printed tree; where they appear is not checked.
        for (const std::string& text : c.shows) EXPECT_TRUE(has(tree, text)) << text;
        if (c.request) {
            auto received = server.received(c.request);
            // Exactly one request is expected from the whole run, and the next line needs it to
            // exist.
            ASSERT_EQ(received.size(), 1u);
            EXPECT_EQ(qfn::JSON::decodeObjectFromString(received[0].data)["uuid"].asString(), "fixture-friends");
        }
    }
}

}  // namespace

#endif
