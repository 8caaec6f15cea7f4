#include <filesystem>

#include "../core/GameBinaryFixture.h"

#ifdef MIVY_GAME_BINARY

namespace {

// The draw screens opened by the game binary on the stored draws of the account "draws": the
// rope before the pull, a rarity-4 reveal, the result in both pictures, the ten-draw animation's
// end and the list of an undecided retry; the last frame of each goes to
// <screenshots>/shop/binary-<name>.png.
TEST_F(GameBinaryTest, TheDrawScreensOpenOnTheStoredDraws) {
    const struct {
        const char* name;
        const char* screen;
        const char* taps;
        int frames;
        std::vector<std::string> shows;
    } cases[] = {
        {"rope", "gacha-flash:6601", "", 160, {"GachaFlashScene", "RopeTouchLayer"}},
        {"ultra-reveal", "gacha-flash:6602", "--tap 284,160@150", 480, {"GachaFlashScene"}},
        {"result-illust", "gacha-result:6601:0", "", 200, {"GachaResultScene", "リリス", "魔女"}},
        {"result-detail", "gacha-result:6601:0", "--tap 40,300@180", 220, {"GachaResultScene", "リリス"}},
        {"ten-flash", "gacha-ten-flash:6601", "--tap 284,160@150 --tap 284,160@1300", 1330,
         {"GachaTenRenFlashScene", "GachaTenRenResultButton"}},
        {"ten-result-retry", "gacha-ten-result:6603", "", 200, {"GachaTenRenResultScene", "CharaIconSprite", "引き直す"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(server.reset());
        const std::string shot = std::string(MIVY_SCREENSHOT_DIR) + "/shop/binary-" + c.name + ".png";
        std::filesystem::create_directories(std::filesystem::path(shot).parent_path());
        const std::string tree = run(std::string("--account draws --screen ") + c.screen + " " + c.taps + " --frames " +
                                     std::to_string(c.frames) + " --tree --screenshot " + shot);
        EXPECT_EQ(exitCode, 0) << errors;
        for (const std::string& text : c.shows) EXPECT_NE(tree.find(text), std::string::npos) << text;
        EXPECT_TRUE(std::filesystem::exists(shot));
    }
    // A summon without a stored draw, or a result index that is no number, is refused.
    for (const char* screen : {"gacha-flash:6501", "gacha-result:6601:x", "gacha-ten-result", "gacha-ten-flash:0"}) {
        run(std::string("--account draws --screen ") + screen + " --frames 30");
        EXPECT_EQ(exitCode, 2) << screen;
    }
}

}  // namespace

#endif
