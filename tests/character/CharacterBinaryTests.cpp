#include <filesystem>

#include "../core/GameBinaryFixture.h"

#ifdef MIVY_GAME_BINARY

namespace {

// The character box's screens opened by the game binary for the account "roster"; the last frame
// of each goes to <screenshots>/character/binary-<name>.png.
TEST_F(GameBinaryTest, TheCharacterScreensOpenThroughTheScreenOption) {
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
        ASSERT_TRUE(server.reset());
        const std::string shot = std::string(MIVY_SCREENSHOT_DIR) + "/character/binary-" + c.name + ".png";
        std::filesystem::create_directories(std::filesystem::path(shot).parent_path());
        const std::string tree =
            run(std::string("--account roster --screen ") + c.screen + " --frames 120 --tree --screenshot " + shot);
        EXPECT_EQ(exitCode, 0) << errors;
        EXPECT_NE(tree.find(c.screenClass), std::string::npos) << tree.substr(0, 2000);
        for (const std::string& text : c.shows) EXPECT_NE(tree.find(text), std::string::npos) << text;
        EXPECT_TRUE(std::filesystem::exists(shot));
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
    // A u_id the player does not own, and a mode the picker does not have, are refused.
    for (const char* screen : {"chara-detail:99", "chara-list:6", "synthesis:99", "synthesis-element:x"}) {
        run(std::string("--account roster --screen ") + screen + " --frames 150");
        EXPECT_EQ(exitCode, 2) << screen;
    }
}

}  // namespace

#endif
