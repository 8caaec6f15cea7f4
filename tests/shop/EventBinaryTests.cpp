#include <filesystem>

#include "../core/GameBinaryFixture.h"

#ifdef MIVY_GAME_BINARY

namespace {

// The event screens opened by the game binary for the account "events"; the last frame of each
// goes to <screenshots>/shop/binary-<name>.png.
TEST_F(GameBinaryTest, TheEventScreensOpenThroughTheScreenOption) {
    const struct {
        const char* name;
        const char* screen;
        const char* screenClass;
        std::vector<std::string> shows;
        const char* taps;
    } cases[] = {
        {"entrance", "event-entrance:0", "EventEntranceScene", {"TableEventSelect", "開催期間"}, ""},
        {"plans", "event-plans", "EventPlansScene", {"TableEventSelect", "お知らせ"}, ""},
        {"quest-select", "event-quest-select:6901", "EventQuestSelectScene", {"星降りの丘 初級", "1,500"}, ""},
        {"missions", "event-mission:6901", "EventMissionScene", {"星降りの祭典", "達成度：1/1"}, ""},
        // A tap on the first row opens its confirmation.
        {"exchange", "event-point-change:6901", "EventPointChangeScene", {"回復薬", "行動力を回復"},
         " --tap 120,222@130"},
        {"rewards", "event-point-reward:6901", "EventPointRewardScene", {"1,500", "3,000"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        ASSERT_TRUE(server.reset());
        const std::string shot = std::string(MIVY_SCREENSHOT_DIR) + "/shop/binary-" + c.name + ".png";
        std::filesystem::create_directories(std::filesystem::path(shot).parent_path());
        const std::string tree = run(std::string("--account events --screen ") + c.screen + c.taps +
                                     " --frames 170 --tree --screenshot " + shot);
        EXPECT_EQ(exitCode, 0) << errors;
        EXPECT_NE(tree.find(c.screenClass), std::string::npos) << tree.substr(0, 2000);
        for (const std::string& text : c.shows) EXPECT_NE(tree.find(text), std::string::npos) << text;
        EXPECT_TRUE(std::filesystem::exists(shot));
        EXPECT_EQ(errors.find("[warning] http:"), std::string::npos) << errors;
    }
    // A period id that is no whole number, or none, is refused.
    for (const char* screen : {"event-quest-select:x", "event-mission:0", "event-entrance:back"}) {
        run(std::string("--account events --screen ") + screen + " --frames 30");
        EXPECT_EQ(exitCode, 2) << screen;
    }
}

}  // namespace

#endif
