/*
 * Checks two process-wide players through the state they report, not through sound:
 * SimpleAudioPlayer keeps a list of requested plays plus live effects by id, and StreamPlayer
 * keeps streams by id. A test issues calls, then reads back the play list, the current track or
 * the state behind an id. Both are reached through shared(), so state would leak between tests;
 * the fixtures reset before and after, and the stream test does so by hand. An id of 0 means that
 * nothing was started.
 */
#include <gtest/gtest.h>

#include "audio/SimpleAudioPlayer.h"
#include "audio/StreamPlayer.h"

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
    // Effect ids count from 1 after a reset, and the two music plays above use none up. The same
    // file played twice gets two ids, so each play can be addressed alone.
    EXPECT_EQ(player().playEffect("sound/se/se01.wav"), 1u);
    EXPECT_EQ(player().playEffect("sound/se/se01.wav"), 2u);
    EXPECT_EQ(player().playEffect(""), 0u);
    player().playBackgroundMusic("", true);  // nothing to play: the music goes on

    // The four entries are bgm0, bgm1 and se01 twice; the two calls with an empty name leave no
    // entry. Index 2 is therefore the first effect. The size is asserted because the lines below
    // index into the list.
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
    // Preloading must not count as a play, or tests that count plays would be thrown off by it.
    EXPECT_TRUE(player().plays().empty());
}

}  // namespace

namespace {

using audio::SimpleAudioPlayer;
using audio::StreamPlayer;

class SimpleAudioPlayerEffectsTest : public ::testing::Test {
protected:
    void SetUp() override { player().reset(); }
    void TearDown() override { player().reset(); }
    SimpleAudioPlayer& player() { return SimpleAudioPlayer::shared(); }
};

TEST_F(SimpleAudioPlayerEffectsTest, EffectsPauseResumeAndStopByIdOrAllTogether) {
    unsigned a = player().playEffect("se/a.wav", false, 0.5f);
    unsigned b = player().playEffect("se/b.wav", true);
    EXPECT_FLOAT_EQ(player().effect(a)->gain, 0.5f);
    EXPECT_TRUE(player().effect(b)->loop);
    player().pauseEffect(a);
    EXPECT_TRUE(player().effect(a)->paused);
    EXPECT_FALSE(player().effect(b)->paused);
    player().pauseAllEffects();
    EXPECT_TRUE(player().effect(b)->paused);
    // Effect a was paused by its own id before the pause of all; resuming all lifts that pause
    // too, as no separate memory of it is kept.
    player().resumeAllEffects();
    EXPECT_FALSE(player().effect(a)->paused);
    player().stopEffect(a);
    EXPECT_EQ(player().effect(a), nullptr);
    EXPECT_EQ(player().activeEffectCount(), 1u);
    player().stopEffect(a);  // twice: nothing
    player().stopAllEffects();
    EXPECT_EQ(player().activeEffectCount(), 0u);
}

TEST_F(SimpleAudioPlayerEffectsTest, UnloadingAnEffectForgetsItAndStopsItsPlays) {
    player().preloadEffect("se/a.wav");
    unsigned a = player().playEffect("se/a.wav");
    unsigned b = player().playEffect("se/b.wav");
    // Unloading goes by file name: a's play ends with its file, while b, playing another file,
    // stays alive.
    player().unloadEffect("se/a.wav");
    EXPECT_FALSE(player().isPreloaded("se/a.wav"));
    EXPECT_EQ(player().effect(a), nullptr);
    EXPECT_NE(player().effect(b), nullptr);
}

TEST_F(SimpleAudioPlayerEffectsTest, MusicRewindsPausesAndResumes) {
    player().rewindBackgroundMusic();  // nothing playing: nothing recorded
    EXPECT_TRUE(player().plays().empty());
    player().playBackgroundMusic("bgm/a.m4a", true);
    player().pauseBackgroundMusic();
    EXPECT_TRUE(player().isBackgroundMusicPaused());
    EXPECT_FALSE(player().isBackgroundMusicPlaying());
    // Rewinding a paused track sets it playing again and records a second play with the same file
    // and loop flag.
    player().rewindBackgroundMusic();
    EXPECT_TRUE(player().isBackgroundMusicPlaying());
    ASSERT_EQ(player().plays().size(), 2u);
    EXPECT_EQ(player().plays()[1].file, "bgm/a.m4a");
    EXPECT_TRUE(player().plays()[1].loop);
    player().setBackgroundMusicVolume(1.5f);
    EXPECT_FLOAT_EQ(player().backgroundMusicVolume(), 1.0f);
}

TEST(StreamPlayerTest, StreamsKeepTheirOwnStateAndDieWithTheirCachedFile) {
    auto& streams = StreamPlayer::shared();
    streams.reset();
    unsigned a = streams.play("/music/a.m4a", true, 1.0f);
    unsigned b = streams.play("/music/b.m4a", false, 0.3f);
    EXPECT_EQ(streams.play("", false, 1.0f), 0u);
    EXPECT_EQ(streams.state(a), StreamPlayer::State::Playing);
    streams.pause(a);
    EXPECT_EQ(streams.state(a), StreamPlayer::State::Paused);
    streams.resume(a);
    // Volumes are clamped at the lower end, so -1 reads back as 0.
    streams.setVolume(b, -1);
    EXPECT_FLOAT_EQ(streams.volume(b), 0.0f);
    EXPECT_TRUE(streams.isCached("/music/a.m4a"));
    // Dropping a cached file ends the stream playing from it, and its id then reads None. Only b
    // is left, so stopping b brings the count to 0.
    streams.uncache("/music/a.m4a");
    EXPECT_EQ(streams.state(a), StreamPlayer::State::None);
    EXPECT_FALSE(streams.isCached("/music/a.m4a"));
    streams.stop(b);
    EXPECT_EQ(streams.streamCount(), 0u);
    streams.reset();
}

}  // namespace
