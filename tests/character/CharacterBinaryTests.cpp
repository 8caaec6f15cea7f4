/*
 * Runs the built game as a separate process against the test server and judges it from outside, by
 * its exit code, its error output, the printed node tree, the screenshot and the requests
 * received. The tests exist only when MIVY_GAME_BINARY is defined. Each table row names a screen
 * and the texts or classes its tree must contain. Every successful opening is given a freshly
 * reset server and a fixed number of frames, after which the game ends by itself. Arguments that a
 * screen cannot accept must end the run with exit code 2.
 */
#include <filesystem>

#include "../core/GameBinaryFixture.h"

#ifdef MIVY_GAME_BINARY

namespace {

// The character box's screens opened by the game binary for the account "roster"; the last frame
// of each goes to <screenshots>/character/binary-<name>.png.
TEST_F(GameBinaryTest, TheCharacterScreensOpenThroughTheScreenOption) {
    // The screen option is the screen's name followed by its arguments after colons:
    // chara-list:1:3 opens the picker with mode 1 and limit 3. The entries in shows are searched
    // for as plain text, so class names and visible labels can be mixed.
    const struct {
        const char* name;
        const char* screen;
        const char* screenClass;
        std::vector<std::string> shows;
    } cases[] = {
        {"box", "chara-list:0", "CharacterListScene", {"CharaList", "CharaIconSprite"}},
        {"picker", "chara-list:1:3", "CharacterListScene", {"CharaList"}},
        {"detail", "chara-detail:2", "CharacterDetailScene", {"リリス", "ナイトメア"}},
        {"detail-result", "chara-detail-result:12", "CharacterDetailScene", {"ライカ"}},
        {"sell", "chara-sell", "CharaSellListScene", {"CharaList"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        // Each run starts from a reset server, so nothing that one screen sent or changed can
        // affect the next.
        ASSERT_TRUE(server.reset());
        const std::string shot = std::string(MIVY_SCREENSHOT_DIR) + "/character/binary-" + c.name + ".png";
        // Creates the directory before the game writes its picture there. The growth and evolution
        // loops write to the same directory and do not create it themselves.
        std::filesystem::create_directories(std::filesystem::path(shot).parent_path());
        const std::string tree =
            run(std::string("--account roster --screen ") + c.screen + " --frames 120 --tree --screenshot " + shot);
        EXPECT_EQ(exitCode, 0) << errors;
        // On failure the first 2000 characters of the tree are printed, enough to see which screen
        // opened without flooding the log.
        EXPECT_NE(tree.find(c.screenClass), std::string::npos) << tree.substr(0, 2000);
        for (const std::string& text : c.shows) EXPECT_NE(tree.find(text), std::string::npos) << text;
        EXPECT_TRUE(std::filesystem::exists(shot));
        // Looked for apart from the exit code, so that a warning about a request fails the test
        // even when the screen itself opened.
        EXPECT_EQ(errors.find("[warning] http:"), std::string::npos) << errors;
    }
    // The growth screens for the account "synthesis".
    const struct {
        const char* name;
        const char* screen;
        const char* screenClass;
        std::vector<std::string> shows;
    } growth[] = {
        {"synthesis", "synthesis:1", "SynthesisScene", {"SynthesisScene", "CharaIconSprite"}},
        {"synthesis-none", "synthesis", "SynthesisScene", {"合成する"}},
        {"synthesis-material", "synthesis-material:1", "CharaMaterialSelectScene", {"CharaList"}},
        {"synthesis-element", "synthesis-element:9", "SynthesisElementScene", {"水 +1", "1,600"}},
    };
    for (const auto& c : growth) {
        SCOPED_TRACE(c.screen);
        ASSERT_TRUE(server.reset());
        const std::string shot = std::string(MIVY_SCREENSHOT_DIR) + "/character/binary-" + c.name + ".png";
        const std::string tree =
            run(std::string("--account synthesis --screen ") + c.screen + " --frames 120 --tree --screenshot " + shot);
        EXPECT_EQ(exitCode, 0) << errors;
        EXPECT_NE(tree.find(c.screenClass), std::string::npos) << tree.substr(0, 2000);
        for (const std::string& text : c.shows) EXPECT_NE(tree.find(text), std::string::npos) << text;
        EXPECT_TRUE(std::filesystem::exists(shot));
    }
    // The evolution for its accounts: the selection, the screen of a base, the running quests.
    const struct {
        const char* name;
        const char* account;
        const char* screen;
        std::vector<std::string> shows;
    } evolution[] = {
        {"evolution-select", "evolution", "evolution-select", {"EvolutionSelectScene", "進化可能キャラクター"}},
        {"evolution", "evolution", "evolution:1", {"EvolutionScene", "ハヤテ", "3,000"}},
        {"evolution-derive", "evolution", "evolution:3:derive", {"EvolutionScene", "20,000"}},
        {"evolution-running", "evolution-running", "evolution-select", {"EvolutionScene", "ハヤテ"}},
        {"evolution-quest", "evolution-running", "evolution-quest", {"EvolutionQuestScene", "風の試練 その二"}},
    };
    for (const auto& c : evolution) {
        SCOPED_TRACE(c.screen);
        ASSERT_TRUE(server.reset());
        const std::string shot = std::string(MIVY_SCREENSHOT_DIR) + "/character/binary-" + c.name + ".png";
        const std::string tree = run(std::string("--account ") + c.account + " --screen " + c.screen +
                                     " --frames 120 --tree --screenshot " + shot);
        EXPECT_EQ(exitCode, 0) << errors;
        for (const std::string& text : c.shows) EXPECT_NE(tree.find(text), std::string::npos) << text;
        EXPECT_TRUE(std::filesystem::exists(shot));
        EXPECT_EQ(errors.find("[warning] http:"), std::string::npos) << errors;
    }
    // A u_id the player does not own, and a mode the picker does not have, are refused.
    for (const char* screen : {"chara-detail:99", "chara-list:6", "synthesis:99", "synthesis-element:x", "evolution:99",
                               "evolution:1:x"}) {
        // The frame limit also ends a run that opened the screen after all, so a missing refusal
        // shows up as a wrong exit code and not as a test that hangs.
        run(std::string("--account roster --screen ") + screen + " --frames 150");
        EXPECT_EQ(exitCode, 2) << screen;
    }
}

// The party editor and the support setting for the account "parties", reached as the home menu
// reaches them, with taps where a player would tap; the last frames go to
// <screenshots>/character/binary-<name>.png.
TEST_F(GameBinaryTest, ThePartyScreensOpenThroughTheScreenOption) {
    // The taps are appended directly to the screen option, hence the space in front. A tap at 60
    // falls half way through the 120 frames, which leaves time for the screen to load before it
    // and for the popup to open after it.
    const struct {
        const char* name;
        const char* screen;
        const char* taps;
        std::vector<std::string> shows;
    } cases[] = {
        {"party", "party", "", {"PartyScene", "PartyPageView", "パーティ3", "騎士団の誓い", "精霊の囁き"}},
        {"party-theme-setting", "party:0:0", " --tap 510,200@60", {"PartyScene", "騎士団の結束"}},
        {"party-detail", "party", " --tap 510,166@60", {"PartyDetailPopup", "平均Lv", "セレス"}},
        {"party-evolution", "party:2:1", "", {"PartyScene", "パーティ"}},
        // A kind the player holds no party of shows an empty editor.
        {"party-no-party", "party:4", "", {"PartyScene"}},
        {"guest-setting", "guest-setting", "", {"GuestSettingScene", "アルマ", "セレス"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        ASSERT_TRUE(server.reset());
        const std::string shot = std::string(MIVY_SCREENSHOT_DIR) + "/character/binary-" + c.name + ".png";
        std::filesystem::create_directories(std::filesystem::path(shot).parent_path());
        const std::string tree = run(std::string("--account parties --screen ") + c.screen + c.taps +
                                     " --frames 120 --tree --screenshot " + shot);
        EXPECT_EQ(exitCode, 0) << errors;
        for (const std::string& text : c.shows) EXPECT_NE(tree.find(text), std::string::npos) << text;
        EXPECT_TRUE(std::filesystem::exists(shot));
        EXPECT_EQ(errors.find("[warning] http:"), std::string::npos) << errors;
    }
    // Paging to party 4 and leaving for home reports the new choice once, and saves no party.
    ASSERT_TRUE(server.reset());
    // The reset just above matters here, because the requests are counted: those of earlier runs
    // would spoil both the single report and the absence of a saved party. The first tap turns the
    // page, the second, 30 frames later, leaves for home.
    run("--account parties --screen party --tap 446,128@60 --tap 510,26@90 --frames 200");
    EXPECT_EQ(exitCode, 0) << errors;
    const auto chosen = server.received("/user/update_user_data_party_id.php");
    // Must stop the test when it fails, since front() on an empty list is undefined.
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_NE(chosen.front().data.find("\"party_id\":4"), std::string::npos) << chosen.front().data;
    // Turning pages changes which party is chosen, not what is in it, so there is nothing to save.
    EXPECT_TRUE(server.received("/item_data/character/party_conf.php").empty());
    // Arguments out of range are refused, unlike party:4 above, which is a valid kind that merely
    // has no party and opens with exit code 0.
    for (const char* screen : {"party:6", "party:0:2"}) {
        run(std::string("--account parties --screen ") + screen + " --frames 150");
        EXPECT_EQ(exitCode, 2) << screen;
    }
}

}  // namespace

#endif
