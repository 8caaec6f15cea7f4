#include <filesystem>

#include "../core/GameBinaryFixture.h"

#ifdef MIVY_GAME_BINARY

namespace {

std::string shotPath(const std::string& group, const std::string& name) {
    const std::string shot = std::string(MIVY_SCREENSHOT_DIR) + "/" + group + "/binary-" + name + ".png";
    std::filesystem::create_directories(std::filesystem::path(shot).parent_path());
    return shot;
}

// The character-quest list, and the invasion team popup of stage 2 for the account "invasion"
// (the story map's progress with no invasion under way), opened by the game binary.
TEST_F(GameBinaryTest, TheCharacterQuestsAndTheInvasionPopupOpenThroughTheScreenOption) {
    const struct {
        const char* name;
        const char* options;
        const char* screenClass;
        std::vector<std::string> shows;
    } cases[] = {
        {"chara-quest", "--account story-map --screen chara-quest-select --frames 120", "CharacterQuestSelectScene",
         {"TableCharacterQuestSelect", "アルトの試練"}},
        // Stage 2's icon stands at (314, 131) of the design area once the map has settled.
        {"invasion", "--account invasion --screen stage-select:1:1 --tap 314,131@90 --frames 150", "PopUpInvasion",
         {"0 / 100", "総コスト", "草原の丘"}},
    };
    const std::string quiet = R"([{"result": {"data": {}, "message": {}}}])";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(server.reset());
        ASSERT_TRUE(server.script("/quest/get_ghost_data.php", quiet));
        const std::string tree = run(std::string(c.options) + " --tree --screenshot " + shotPath("quest-branch", c.name));
        EXPECT_EQ(exitCode, 0) << errors;
        EXPECT_NE(tree.find(c.screenClass), std::string::npos) << tree.substr(0, 2000);
        for (const std::string& text : c.shows) EXPECT_NE(tree.find(text), std::string::npos) << text;
        EXPECT_EQ(errors.find("[warning] http:"), std::string::npos) << errors;
    }
}

class RealtimeGameBinaryTest : public GameBinaryTest {
protected:
    RealtimeGameBinaryTest() : GameBinaryTest(true) {}
};

// The departure of a world match: it waits for the real-time connection, then shows the match's
// name, the player's own icon and no quest cost.
TEST_F(RealtimeGameBinaryTest, TheArenaDepartureOpensThroughTheScreenOption) {
    ASSERT_GT(server.realtimePort(), 0);
    const std::string tree =
        run("--account story-map --screen arena-leave:1 --frames 120 --tree --screenshot " + shotPath("quest-branch", "arena-world"));
    EXPECT_EQ(exitCode, 0) << errors;
    EXPECT_NE(tree.find("QuestLeaveScene"), std::string::npos) << tree.substr(0, 2000);
    EXPECT_NE(tree.find("全国対戦"), std::string::npos);
    EXPECT_NE(tree.find("MainCharacterIcon"), std::string::npos);
    EXPECT_TRUE(server.received("/user/update_check.php").size() <= 1u) << "only the start road's check";
}

}  // namespace

#endif
