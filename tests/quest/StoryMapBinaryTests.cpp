#include <filesystem>

#include "../core/GameBinaryFixture.h"

#ifdef MIVY_GAME_BINARY

namespace {

// The story maps opened by the game binary for the account "story-map" (stages 1 and 2 of the
// first area released, the second area still under its cloud); the last frame of each goes to
// <screenshots>/story/binary-<name>.png.
TEST_F(GameBinaryTest, EachStoryMapOpensThroughTheScreenOption) {
    const struct {
        const char* name;
        const char* screen;
        const char* screenClass;
        std::vector<std::string> shows;
    } cases[] = {
        {"area-map", "area-select:1", "AreaSelectScene", {"FlashAreaIcon", "FlashAreaSelection", "アルカ大陸", "はじまりの草原"}},
        {"stage-map", "stage-select:1:1", "StageSelectScene", {"FlashStageIcon", "StageRoad", "草原の入口", "草原の丘"}},
        {"stage-map-list", "stage-select:1:1:1", "StageSelectScene", {"TableQuestSelect", "草原の入口〜旅立ち", "草原の入口〜小鬼"}},
        {"continent", "continent-select", "ContinentSelectScene", {"大陸選択", "ベルダ大陸"}},
    };
    // The ghosts' rows without their messages, so that no reward show covers the maps.
    const std::string quiet = R"([{"result": {"data": {}, "message": {}}}])";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        ASSERT_TRUE(server.reset());
        ASSERT_TRUE(server.script("/quest/get_ghost_data.php", quiet));
        const std::string shot = std::string(MIVY_SCREENSHOT_DIR) + "/story/binary-" + c.name + ".png";
        std::filesystem::create_directories(std::filesystem::path(shot).parent_path());
        const std::string tree =
            run(std::string("--account story-map --screen ") + c.screen + " --frames 150 --tree --screenshot " + shot);
        EXPECT_EQ(exitCode, 0) << errors;
        EXPECT_NE(tree.find(c.screenClass), std::string::npos) << tree.substr(0, 2000);
        for (const std::string& text : c.shows) EXPECT_NE(tree.find(text), std::string::npos) << text;
        EXPECT_FALSE(server.received("/user/update_check.php").empty());
        // Every request the screen sent had its reply.
        EXPECT_EQ(errors.find("[warning] http:"), std::string::npos) << errors;
    }
}

// The support selection for quest 1003, then a tap on the first row's first character, which
// leads to the departure screen with that supporter; both last frames go to the screenshots.
TEST_F(GameBinaryTest, TheSupportSelectionAndTheDepartureOpenThroughTheScreenOption) {
    const struct {
        const char* name;
        const char* options;
        const char* screenClass;
        std::vector<std::string> shows;
    } cases[] = {
        {"support-select", "--screen friend-select:1003 --frames 120", "FriendSelectScene",
         {"TableFriendSelect", "リリア", "ゲストのカイ"}},
        // The first row's first character sits at (313, 223) on the design area.
        {"departure", "--screen friend-select:1003 --tap 313,223@100 --frames 260", "QuestLeaveScene",
         {"PageViewPartyIcon", "PageViewPartyThemaSkill", "〜草原の丘〜", "紅蓮の焔"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(server.reset());
        const std::string shot = std::string(MIVY_SCREENSHOT_DIR) + "/departure/binary-" + c.name + ".png";
        std::filesystem::create_directories(std::filesystem::path(shot).parent_path());
        const std::string tree = run(std::string("--account story-map ") + c.options + " --tree --screenshot " + shot);
        EXPECT_EQ(exitCode, 0) << errors;
        EXPECT_NE(tree.find(c.screenClass), std::string::npos) << tree.substr(0, 2000);
        for (const std::string& text : c.shows) EXPECT_NE(tree.find(text), std::string::npos) << text;
        EXPECT_EQ(server.received("/quest/get_support.php").size(), 1u);
        EXPECT_EQ(errors.find("[warning] http:"), std::string::npos) << errors;
    }
}

}  // namespace

#endif
