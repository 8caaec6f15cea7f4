#include <gtest/gtest.h>

#include "audio/SimpleAudioPlayer.h"

namespace {

using audio::SimpleAudioPlayer;

class SimpleAudioPlayerTest : public ::testing::Test {
protected:
    void SetUp() override { player().reset(); }
    void TearDown() override { player().reset(); }
    SimpleAudioPlayer& player() { return SimpleAudioPlayer::shared(); }
};

TEST_F(SimpleAudioPlayerTest, OneMusicAtATimeAndEveryPlayRecorded) {
    EXPECT_FALSE(player().isBackgroundMusicPlaying());
    player().playBackgroundMusic("sound/bgm/bgm0.m4a", true);
    player().playBackgroundMusic("sound/bgm/bgm1.m4a", false);
    EXPECT_EQ(player().backgroundMusic(), "sound/bgm/bgm1.m4a");
    EXPECT_FALSE(player().backgroundMusicLoops());
    EXPECT_EQ(player().playEffect("sound/se/se01.wav"), 1u);
    EXPECT_EQ(player().playEffect("sound/se/se01.wav"), 2u);
    EXPECT_EQ(player().playEffect(""), 0u);
    player().playBackgroundMusic("", true);  // nothing to play: the music goes on

    ASSERT_EQ(player().plays().size(), 4u);
    EXPECT_EQ(player().plays()[0].file, "sound/bgm/bgm0.m4a");
    EXPECT_TRUE(player().plays()[0].loop);
    EXPECT_EQ(player().plays()[2].kind, SimpleAudioPlayer::Play::Kind::Effect);

    player().stopBackgroundMusic();
    EXPECT_FALSE(player().isBackgroundMusicPlaying());
    EXPECT_EQ(player().backgroundMusic(), "");
}

TEST_F(SimpleAudioPlayerTest, PreloadingIsRemembered) {
    player().preloadBackgroundMusic("sound/bgm/bgm2.m4a");
    player().preloadEffect("sound/se/se01.wav");
    EXPECT_TRUE(player().isPreloaded("sound/bgm/bgm2.m4a"));
    EXPECT_TRUE(player().isPreloaded("sound/se/se01.wav"));
    EXPECT_FALSE(player().isPreloaded("sound/bgm/bgm0.m4a"));
    EXPECT_TRUE(player().plays().empty());
}

}  // namespace
