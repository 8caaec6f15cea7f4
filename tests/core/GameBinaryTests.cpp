/*
 * Runs the real game binary as a separate process and judges it from outside: by its exit code,
 * its error lines, the printed scene tree, the screenshots and the requests the local server
 * received. Each test builds a command line of frames, taps, screen and account, and reads the
 * results that the fixture's run leaves behind. Runs within one test share the writable folder
 * and, unless the server is reset, its list of requests, which some tests rely on and others clear
 * between cases.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "GameBinaryFixture.h"
#include "lib/JSON.h"

#ifdef MIVY_GAME_BINARY

namespace {

TEST_F(GameBinaryTest, TheLaunchPassesTheLogosAndRegistersAChangedTokenOnce) {
    // Without taps the logos need more than 200 frames, as the next test shows, so this run gets
    // 400 to reach the mini-game.
    std::string tree = run("--frames 400 --tree");
    EXPECT_EQ(exitCode, 0);
    EXPECT_NE(tree.find("MivyBirdScene"), std::string::npos) << tree;
    EXPECT_EQ(tree.find("LogoScene"), std::string::npos) << tree;
    EXPECT_NE(tree.find("TouchEffect"), std::string::npos) << "the overlay is there: " << tree;
    auto first = server.received("/minigame/reg_push_id.php");
    ASSERT_EQ(first.size(), 1u) << "a new device registers its token";
    EXPECT_TRUE(first[0].digestOk);
    EXPECT_NE(first[0].data.find("\"push_id\":"), std::string::npos);

    // The second run uses the same writable folder, so it finds what the first one stored. The
    // server is not reset either: the count of 1 below covers both runs together.
    tree = run("--frames 400 --tree");
    EXPECT_NE(tree.find("MivyBirdScene"), std::string::npos) << tree;
    EXPECT_EQ(server.received("/minigame/reg_push_id.php").size(), 1u) << "an unchanged token is not sent again";
}

TEST_F(GameBinaryTest, TapsSkipTheLogos) {
    std::string tree = run("--frames 200 --tree");
    EXPECT_NE(tree.find("LogoScene"), std::string::npos) << "without taps the logos still show: " << tree;
    // The length is the same as in the run above, so only the two taps can account for the
    // mini-game being reached by frame 200.
    tree = run("--frames 200 --tree --tap 284,160@30 --tap 284,160@40");
    EXPECT_NE(tree.find("MivyBirdScene"), std::string::npos) << tree;
}

TEST_F(GameBinaryTest, ScreenListNamesEveryScreenWithItsArgumentsAndSendsNothing) {
    // No frame count is given, and the fixture reads until the process closes its output, so the
    // binary has to end by itself after printing the list.
    std::string out = run("--screen list");
    EXPECT_EQ(exitCode, 0);
    EXPECT_NE(out.find("mini-game\n"), std::string::npos) << out;
    EXPECT_TRUE(server.received().empty());
}

TEST_F(GameBinaryTest, ABadScreenOrAccountEndsTheRunBeforeTheFirstFrameWithOneLine) {
    struct Case {
        const char* arguments;
        const char* names;  // what the line must name
    };
    // Three ways to be refused: a screen that does not exist, an argument for a screen that takes
    // none, and a malformed account name beside a good screen.
    const Case cases[] = {
        {"--screen no-such-screen", "no-such-screen"},
        {"--screen mini-game:1", "mini-game"},
        {"--account Not_A_Name --screen mini-game", "Not_A_Name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        // Clears the requests of the earlier case, so the empty list checked below speaks for this
        // case alone.
        ASSERT_TRUE(server.reset());
        std::string tree = run(std::string(c.arguments) + " --frames 30 --tree");
        EXPECT_EQ(exitCode, 2);
        EXPECT_TRUE(tree.empty()) << "no frame ran: " << tree;
        ASSERT_EQ(gameErrors().size(), 1u) << errors;
        EXPECT_NE(gameErrors()[0].find(c.names), std::string::npos) << gameErrors()[0];
        EXPECT_TRUE(server.received().empty());
    }
}

TEST_F(GameBinaryTest, AScreenOpensAfterTheStartRoadOfTheReturningAccount) {
    std::string tree = run("--screen mini-game --frames 120 --tree");
    EXPECT_EQ(exitCode, 0) << errors;
    EXPECT_NE(tree.find("MivyBirdScene"), std::string::npos) << tree;
    EXPECT_EQ(tree.find("LogoScene"), std::string::npos) << "the launch road is not taken: " << tree;
    EXPECT_EQ(tree.find("HttpRequestCover"), std::string::npos) << tree;
    const std::string master = "/master/get_master_data_v2.php";
    const std::string user = "/user/get_user_data_v2.php";
    // The manifest and file requests are taken out before the order is compared, because their
    // place among the others is not what this test fixes. The manifest is counted on its own
    // further down.
    std::vector<std::string> order = apiOrder();
    std::erase(order, std::string("/resources/get_manifest.php"));
    // A fresh writable folder holds no resources yet: the manifest's one file, the help
    // archive, is fetched after the registration, side by side with the tables, so it may
    // arrive before or among the master batches.
    const auto file = std::find(order.begin(), order.end(), std::string("/resources/get_file.php"));
    // This must stop the test when the request is missing, since erasing the end iterator is
    // undefined behaviour.
    ASSERT_NE(file, order.end()) << "the help archive was fetched";
    EXPECT_GT(file - order.begin(), 0) << "after the registration";
    order.erase(file);
    // What remains has a fixed order: the registration, three master batches, the ini data, the
    // update check and five user batches. A run that fetched the file between the first and second
    // master batch gives the same list once the file is erased.
    EXPECT_EQ(order, (std::vector<std::string>{"/user/regist_conf.php", master, master, master,
                                               "/ini/get_ini_data_v2.php", "/user/update_check.php", user, user, user,
                                               user, user}));
    auto registration = server.received("/user/regist_conf.php");
    ASSERT_EQ(registration.size(), 1u);
    // No account was named on the command line, so this is the one a screen run uses by default.
    EXPECT_EQ(qfn::JSON::decodeObjectFromString(registration[0].data)["uuid"].asString(), "fixture-returning");
    EXPECT_EQ(server.received("/resources/get_manifest.php").size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(writable + "504db47aa40308c652de412c2c35fad7479.dat"))
        << "a chosen account is played in memory only";
}

TEST_F(GameBinaryTest, AccountNewRegistersAFreshAccountWithoutTheUpdateCheck) {
    std::string tree = run("--account new --screen mini-game --frames 120 --tree");
    EXPECT_EQ(exitCode, 0) << errors;
    EXPECT_NE(tree.find("MivyBirdScene"), std::string::npos) << tree;
    auto registration = server.received("/user/regist_conf.php");
    ASSERT_EQ(registration.size(), 1u);
    // An empty uuid in the registration marks a device that has no account yet; the returning
    // account sends its own instead.
    EXPECT_EQ(qfn::JSON::decodeObjectFromString(registration[0].data)["uuid"].asString(), "");
    EXPECT_TRUE(server.received("/user/update_check.php").empty());
    // The same five user batches as for the returning account, so only the update check is left
    // out of the road.
    EXPECT_EQ(server.received("/user/get_user_data_v2.php").size(), 5u);
    EXPECT_FALSE(std::filesystem::exists(writable + "504db47aa40308c652de412c2c35fad7479.dat"));
}

TEST_F(GameBinaryTest, AnAccountTheServerDoesNotKnowEndsTheRun) {
    run("--account nobody --screen mini-game --frames 120");
    EXPECT_EQ(exitCode, 2);
    ASSERT_EQ(gameErrors().size(), 1u) << errors;
    // The tables come after the registration on the start road, so their absence shows that the
    // run stopped before loading them.
    EXPECT_TRUE(server.received("/master/get_master_data_v2.php").empty());
}

// The friend screens for the account "friends" (four friends, three offers, two sent requests);
// the last frame of each goes to <screenshots>/friends/binary-<screen>.png.
TEST_F(GameBinaryTest, EachFriendScreenOpensForTheFriendsAccount) {
    // The texts are searched for exactly as written, padding included: "  4/ 30" has two spaces
    // before the 4 and one before the 30. A null request means that nothing is checked about the
    // screen's own traffic.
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
        // Each screen's request must be counted from zero, otherwise the check for exactly one
        // would include earlier rounds.
        ASSERT_TRUE(server.reset());
        const std::string shot = std::string(MIVY_SCREENSHOT_DIR) + "/friends/binary-" + c.screen + ".png";
        // The folder is made before the run, so the binary has a place to write its picture.
        std::filesystem::create_directories(std::filesystem::path(shot).parent_path());
        const std::string tree =
            run(std::string("--account friends --screen ") + c.screen + " --frames 150 --tree --screenshot " + shot);
        EXPECT_EQ(exitCode, 0) << errors;
        EXPECT_NE(tree.find(c.screenClass), std::string::npos) << tree;
        for (const std::string& text : c.shows) EXPECT_NE(tree.find(text), std::string::npos) << text;
        if (c.request) {
            auto received = server.received(c.request);
            ASSERT_EQ(received.size(), 1u);
            EXPECT_EQ(qfn::JSON::decodeObjectFromString(received[0].data)["uuid"].asString(), "fixture-friends");
        }
    }
}

TEST_F(GameBinaryTest, ATutorialScriptShowsOverTheScreenFrame) {
    const std::string shot = std::string(MIVY_SCREENSHOT_DIR) + "/tutorial/binary-test-tutorial-main-22.png";
    std::filesystem::create_directories(std::filesystem::path(shot).parent_path());
    // The home screen's script: its greeting and the way to the summoning read by taps, then the mask.
    const std::string tree = run("--account tutorial --screen test-tutorial:main:22 --frames 150 "
                                 "--tap 284,160@60 --tap 284,160@90 --tree --screenshot " + shot);
    EXPECT_EQ(exitCode, 0) << errors;
    for (const char* shown : {"TutorialTestScene", "TutorialLayer", "TutorialMaskLayer", "TutorialArrow",
                              "TutorialSkipButton", "召喚へ行ってみよう"}) {
        EXPECT_NE(tree.find(shown), std::string::npos) << shown << "\n" << tree;
    }
    EXPECT_TRUE(std::filesystem::exists(shot));
}

}  // namespace

#endif

// The launch road played through: logos skipped, the start button, then taps that carry the bird
// through the first gaps until it falls; the run ends on the result screen with its score.
TEST_F(GameBinaryTest, ATappedRunScoresAndEndsOnTheResultScreen) {
    // The tap frames are tuned to one particular course, so the seed is fixed; another seed, or a
    // change in the bird's movement or the length of the logos, calls for new frames. Three taps
    // skip the logos, the one at frame 70 presses start, and those from 151 on keep the bird
    // flying.
    std::string tree = run("--seed 1 --frames 900 --tree --tap 100,100@5 --tap 100,100@10 --tap 100,100@15 --tap 284,125@70 --tap 284,160@151 --tap 284,160@168 --tap 284,160@185 --tap 284,160@203 --tap 284,160@221 --tap 284,160@238 --tap 284,160@256 --tap 284,160@273 --tap 284,160@291 --tap 284,160@308 --tap 284,160@326 --tap 284,160@343 --tap 284,160@351 --tap 284,160@358 --tap 284,160@365 --tap 284,160@372 --tap 284,160@384");
    EXPECT_EQ(exitCode, 0);
    const size_t result = tree.find("name=\"Buttons\"");
    ASSERT_NE(result, std::string::npos) << tree;
    const size_t score = tree.find("name=\"Num\"");
    ASSERT_NE(score, std::string::npos) << tree;
    // The search starts at the score label, so a text that belongs to an earlier node is not
    // picked up.
    const size_t text = tree.find("text=\"", score);
    ASSERT_NE(text, std::string::npos);
    // The 6 steps over the characters of text=" to the first digit, and atoi stops at the closing
    // quote: text="3" gives 3.
    EXPECT_GE(std::atoi(tree.c_str() + text + 6), 1) << tree.substr(score, 120);
}
