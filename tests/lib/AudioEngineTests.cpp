#include <gtest/gtest.h>

#include "audio/SimpleAudioPlayer.h"
#include "audio/StreamPlayer.h"
#include "lib/AVMusicStream.h"
#include "lib/AudioEngine.h"
#include "support/TempPaths.h"

namespace {

using qfn::AudioEngine;

class AudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        audio::SimpleAudioPlayer::shared().reset();
        audio::StreamPlayer::shared().reset();
        music_ = paths_.writeFile("writable/music/a.m4a", "m4a");
        effect_ = paths_.writeFile("writable/se/a.wav", "wav");
    }
    void TearDown() override {
        AudioEngine::destroyInstance();
        audio::SimpleAudioPlayer::shared().reset();
    }

    support::TempPaths paths_;
    std::string music_;
    std::string effect_;
};

TEST_F(AudioEngineTest, OneStreamPerFullPathAndNoneForAMissingFile) {
    EXPECT_FALSE(AudioEngine::hasInstance());
    AudioEngine* engine = AudioEngine::getInstance();
    EXPECT_TRUE(AudioEngine::hasInstance());
    qfn::MusicStream* stream = engine->getMusicStream("music/a.m4a");
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->fullPath(), music_);
    EXPECT_EQ(engine->getMusicStream(music_), stream);
    EXPECT_EQ(engine->getMusicStream("music/missing.m4a"), nullptr);
    EXPECT_EQ(engine->musicStreamCount(), 1u);

    stream->play(true);
    EXPECT_TRUE(stream->isPlaying());
    stream->setVolume(0.5f);
    EXPECT_FLOAT_EQ(stream->getVolume(), 0.5f);
    engine->pause();
    EXPECT_FALSE(stream->isPlaying());
    engine->resume();
    EXPECT_TRUE(stream->isPlaying());
    engine->stopAllMusicStreams();
    EXPECT_FALSE(stream->isPlaying());

    stream->play(false);
    engine->releaseMusicStream("music/a.m4a");
    EXPECT_EQ(engine->musicStreamCount(), 0u);
    EXPECT_FALSE(audio::StreamPlayer::shared().isCached(music_));
}

TEST_F(AudioEngineTest, SoundsGoToTheSimplePlayerUnderTheirFullPaths) {
    AudioEngine* engine = AudioEngine::getInstance();
    auto& player = audio::SimpleAudioPlayer::shared();
    engine->loadSound("se/a.wav");
    EXPECT_TRUE(engine->isSoundLoaded(effect_));
    EXPECT_TRUE(player.isPreloaded(effect_));
    unsigned id = engine->playSound("se/a.wav", 0.25f);
    ASSERT_NE(id, 0u);
    EXPECT_EQ(player.effect(id)->file, effect_);
    EXPECT_FLOAT_EQ(player.effect(id)->gain, 0.25f);
    EXPECT_FALSE(player.effect(id)->loop);
    EXPECT_EQ(engine->playSound("se/missing.wav", 1), 0u);

    engine->pause();
    EXPECT_TRUE(player.effect(id)->paused);
    engine->resume();
    EXPECT_FALSE(player.effect(id)->paused);
    engine->unloadAllSounds();
    EXPECT_FALSE(player.isPreloaded(effect_));
    EXPECT_EQ(player.effect(id), nullptr);

    AudioEngine::destroyInstance();
    EXPECT_FALSE(AudioEngine::hasInstance());
}

}  // namespace
