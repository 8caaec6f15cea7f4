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
    // A tap on the stage, away from the frame's buttons.
    static std::string tapStage(int frame) { return " --tap 60,250@" + std::to_string(frame); }
    static bool has(const std::string& tree, const std::string& text) { return tree.find(text) != std::string::npos; }
};

TEST_F(ConversationScreenTest, ThePrologueOpensAfterTheStartRoadAndShowsItsFirstMessage) {
    const std::string shot = paths.root() + "prologue.png";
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

    engine::Handle<engine::Texture> picture(engine::Texture::createFromPngFile(shot));
    ASSERT_TRUE(picture) << shot;
    EXPECT_EQ(picture->width(), 1136);
    EXPECT_EQ(picture->height(), 640);
}

TEST_F(ConversationScreenTest, TapsReadTheMessagesUpToTheChoiceAndTheBacklogOpens) {
    // Three messages before the choice; each tap shows the rest of a typing message or moves on.
    std::string taps;
    for (int i = 0; i < 8; ++i) taps += tapStage(kFirstMessageFrame + 40 * i);
    std::string tree = run("--screen conversation:1 --frames " + std::to_string(kFirstMessageFrame + 360) + " --tree" + taps);
    ASSERT_EQ(exitCode, 0) << errors;
    EXPECT_TRUE(has(tree, "ConversationPlayerSelect")) << tree;
    EXPECT_TRUE(has(tree, "拾っていく")) << tree;
    EXPECT_TRUE(has(tree, "旅人ルカ")) << "the nickname names the speaker: " << tree;

    // The backlog button of the frame, after the first message.
    tree = run("--screen conversation:1 --frames " + std::to_string(kFirstMessageFrame + 30) +
               " --tree --tap 520,14@" + std::to_string(kFirstMessageFrame + 10));
    ASSERT_EQ(exitCode, 0) << errors;
    EXPECT_TRUE(has(tree, "ConversationPlayerLog")) << tree;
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
