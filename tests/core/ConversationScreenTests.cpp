#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "GameBinaryFixture.h"
#include "engine/Texture.h"
#include "lib/JSON.h"

#ifdef MIVY_GAME_BINARY

namespace {

// `--screen conversation:N` through the game binary: the start road, then the conversation of
// that number, played by taps at the frames a player would give them.
class ConversationScreenTest : public GameBinaryTest {
protected:
    // By this frame the start road, the loading switch and the script request are over and the
    // prologue's first message has typed out (its fade-in takes 1 s).
    static constexpr int kFirstMessageFrame = 260;
    // A tap on the stage (design points, y up), away from the frame's buttons.
    static std::string tapStage(int frame) { return " --tap 60,250@" + std::to_string(frame); }
    static bool has(const std::string& tree, const std::string& text) { return tree.find(text) != std::string::npos; }
    // Where a run's screenshot goes: the build's screenshots/story/ for a person to look at.
    std::string shotPath(const std::string& name) {
#ifdef MIVY_SCREENSHOT_DIR
        std::filesystem::create_directories(std::string(MIVY_SCREENSHOT_DIR) + "/story");
        return std::string(MIVY_SCREENSHOT_DIR) + "/story/" + name + ".png";
#else
        return paths.root() + name + ".png";
#endif
    }
    static bool isPicture(const std::string& path) {
        engine::Handle<engine::Texture> picture(engine::Texture::createFromPngFile(path));
        return picture && picture->width() == 1136 && picture->height() == 640;
    }
};

TEST_F(ConversationScreenTest, ThePrologueOpensAfterTheStartRoadAndShowsItsFirstMessage) {
    const std::string shot = shotPath("conversation_1");
    const std::string tree = run("--screen conversation:1 --frames " + std::to_string(kFirstMessageFrame) +
                                 " --tree --screenshot " + shot);
    ASSERT_EQ(exitCode, 0) << errors;
    auto sent = server.received("/conversation/get_adv_data.php");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(qfn::JSON::decodeObjectFromString(sent[0].data)["no"].asInt(), 1);
    EXPECT_EQ(qfn::JSON::decodeObjectFromString(sent[0].data)["uuid"].asString(), "fixture-returning");
    EXPECT_TRUE(has(tree, "ConversationScene")) << tree;
    EXPECT_TRUE(has(tree, "chara.ルカ")) << tree;
    EXPECT_TRUE(has(tree, "chara.ミラ")) << tree;
    EXPECT_TRUE(has(tree, "あの丘")) << "the coloured run of the first message: " << tree;
    EXPECT_FALSE(has(tree, "HttpRequestCover")) << tree;
    EXPECT_FALSE(has(tree, "ConversationPlayerSelect")) << tree;

    EXPECT_TRUE(isPicture(shot)) << shot;
}

TEST_F(ConversationScreenTest, TapsReadTheMessagesUpToTheChoiceAndTheBacklogOpens) {
    // Three messages before the choice; each tap shows the rest of a typing message or moves on.
    std::string taps;
    for (int i = 0; i < 8; ++i) taps += tapStage(kFirstMessageFrame + 40 * i);
    std::string shot = shotPath("conversation_1_choice");
    std::string tree = run("--screen conversation:1 --frames " + std::to_string(kFirstMessageFrame + 360) +
                           " --tree --screenshot " + shot + taps);
    ASSERT_EQ(exitCode, 0) << errors;
    EXPECT_TRUE(has(tree, "ConversationPlayerSelect")) << tree;
    EXPECT_TRUE(has(tree, "拾っていく")) << tree;
    EXPECT_TRUE(has(tree, "旅人ルカ")) << "the nickname names the speaker: " << tree;
    EXPECT_TRUE(isPicture(shot)) << shot;

    // The backlog button of the frame, after the first message.
    shot = shotPath("conversation_1_backlog");
    tree = run("--screen conversation:1 --frames " + std::to_string(kFirstMessageFrame + 30) + " --tree --screenshot " +
               shot + " --tap 470,109@" + std::to_string(kFirstMessageFrame + 10));
    ASSERT_EQ(exitCode, 0) << errors;
    EXPECT_TRUE(has(tree, "ConversationPlayerLog")) << tree;
    EXPECT_TRUE(isPicture(shot)) << shot;
}

TEST_F(ConversationScreenTest, AConversationWithoutAGoodNumberEndsTheRunWithOneLine) {
    for (const char* screen : {"conversation", "conversation:zero", "conversation:1:2"}) {
        SCOPED_TRACE(screen);
        ASSERT_TRUE(server.reset());
        run(std::string("--screen ") + screen + " --frames 200");
        EXPECT_EQ(exitCode, 2);
        ASSERT_EQ(gameErrors().size(), 1u) << errors;
        EXPECT_NE(gameErrors()[0].find("conversation"), std::string::npos) << gameErrors()[0];
        EXPECT_TRUE(server.received("/conversation/get_adv_data.php").empty());
    }
}

}  // namespace

#endif
