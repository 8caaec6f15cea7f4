#include <filesystem>

#include "../core/GameBinaryFixture.h"

#ifdef MIVY_GAME_BINARY

namespace {

// The summoning screen opened by the game binary for the account "gacha": the carousel, a ten
// draw's confirmation and the line-up, each tapped open as a player would; the last frame of each
// goes to <screenshots>/shop/binary-<name>.png.
TEST_F(GameBinaryTest, TheSummoningScreenOpensThroughTheScreenOption) {
    const struct {
        const char* name;
        const char* taps;
        std::vector<std::string> shows;
        const char* request;
    } cases[] = {
        {"carousel", "", {"GachaMainScene", "GachaPosterPageView", "GachaPosterMarker", "10連召喚"}, nullptr},
        {"ten-draw", "--tap 418,28@150", {"GachaCheckPopup", "プレミアム召喚", "召喚"}, nullptr},
        {"line-up", "--tap 522,28@150", {"GachaListPopup", "Ultra Rare", "3.750%"}, "/gacha/get_gacha_character_list.php"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(server.reset());
        const std::string shot = std::string(MIVY_SCREENSHOT_DIR) + "/shop/binary-" + c.name + ".png";
        std::filesystem::create_directories(std::filesystem::path(shot).parent_path());
        const std::string tree =
            run(std::string("--account gacha --screen gacha ") + c.taps + " --frames 220 --tree --screenshot " + shot);
        EXPECT_EQ(exitCode, 0) << errors;
        for (const std::string& text : c.shows) EXPECT_NE(tree.find(text), std::string::npos) << text;
        EXPECT_TRUE(std::filesystem::exists(shot));
        EXPECT_EQ(errors.find("[warning] http:"), std::string::npos) << errors;
        if (c.request) EXPECT_EQ(server.received(c.request).size(), 1u);
    }
    // "retry" takes a number or nothing.
    run("--account gacha --screen gacha:x --frames 60");
    EXPECT_EQ(exitCode, 2);
}

}  // namespace

#endif
