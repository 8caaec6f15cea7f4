#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "GameBinaryFixture.h"
#include "engine/Texture.h"

#ifdef MIVY_GAME_BINARY

namespace {

// The replay screens through the game binary with the replay account: the start road, then the
// screen by its name, its tree printed and its screenshot written for a person to look at.
class RecollectionScreenTest : public GameBinaryTest {
protected:
    // By this frame the start road, the update check and the loading switch are over.
    static constexpr int kShownFrame = 200;

    std::string shotPath(const std::string& name) {
#ifdef MIVY_SCREENSHOT_DIR
        std::filesystem::create_directories(std::string(MIVY_SCREENSHOT_DIR) + "/replay");
        return std::string(MIVY_SCREENSHOT_DIR) + "/replay/binary_" + name + ".png";
#else
        return paths.root() + name + ".png";
#endif
    }
    // Runs the screen (with the extra options) and answers its tree; the run must succeed.
    std::string show(const std::string& screen, const std::string& name, const std::string& extra = "") {
        const std::string shot = shotPath(name);
        const std::string tree = run("--account replay --screen " + screen + " --frames " +
                                     std::to_string(kShownFrame) + " --tree --screenshot " + shot + extra);
        EXPECT_EQ(exitCode, 0) << errors;
        engine::Handle<engine::Texture> picture(engine::Texture::createFromPngFile(shot));
        EXPECT_TRUE(picture && picture->width() == 1136) << shot;
        return tree;
    }
    static bool has(const std::string& tree, const std::string& text) { return tree.find(text) != std::string::npos; }
};

TEST_F(RecollectionScreenTest, EachReplayScreenOpensByItsName) {
    std::string tree = show("recollection", "menu");
    // The rows in sight of the list's 200 points, under the title.
    for (const char* row : {"ストーリー", "イベント", "キャラクエ", "掛け合い一覧"}) {
        EXPECT_TRUE(has(tree, row)) << row << "\n" << tree;
    }
    EXPECT_FALSE(server.received("/user/update_check.php").empty());

    tree = show("recollection-event", "event");
    EXPECT_TRUE(has(tree, "banner")) << tree;

    tree = show("recollection-brave", "brave");
    EXPECT_TRUE(has(tree, "旅立ちの朝")) << tree;
    EXPECT_TRUE(has(tree, "？？？？？？？？？？？")) << tree;

    // A stage's list opens by a tap on its row, the first one of the frame.
    tree = show("recollection-stage:1", "stage", " --tap 274,180@" + std::to_string(kShownFrame - 40));
    EXPECT_TRUE(has(tree, "旅立ちの朝")) << tree;
    EXPECT_TRUE(has(tree, "草原の入口")) << tree;

    tree = show("recollection-chara:1", "chara");
    EXPECT_TRUE(has(tree, "アルトの決意")) << tree;
}

TEST_F(RecollectionScreenTest, BadArgumentsEndTheRunWithOneLine) {
    for (const char* screen : {"recollection-stage:zero", "recollection-stage:0", "recollection-chara:x"}) {
        SCOPED_TRACE(screen);
        run(std::string("--account replay --screen ") + screen + " --frames 200");
        EXPECT_EQ(exitCode, 2);
        ASSERT_EQ(gameErrors().size(), 1u) << errors;
    }
}

}  // namespace

#endif
