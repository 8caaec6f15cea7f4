/*
 * Checks how SoundManager splits event names into command codes and how it keeps track of what it
 * started. Playback ids are kept in lists by play kind, sheet type and cue name, and the stop
 * calls work from those lists; music is tracked separately by cue and playback id. The tests start
 * cues through the manager, let frames pass, then compare its lists with what Sound reports as
 * playing.
 */
#include "SoundTestsFixture.h"

#include <string>
#include <vector>

namespace {

using audio::PlaybackRecord;
using soundtest::SoundFixture;

class SoundManagerTest : public SoundFixture {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        sound().loadAcbFile(Sound::kSeMain, nullptr);
        sound().loadAcbFile(Sound::kBgmMain, nullptr);
    }
    // The cue names of every start recorded so far.
    std::vector<std::string> started() const {
        std::vector<std::string> names;
        for (const auto& record : audio::SoundKit::shared().records()) names.push_back(record.cueName);
        return names;
    }
};

TEST_F(SoundManagerTest, CommandWordsParseToTheirCodes) {
    struct Case {
        const char* text;
        int code;
        size_t words;
    };
    // Names are split at underscores, and fewer than two words give -2. After a first word of
    // sound, AllStop, volume and mute give 0, 1 and 2, with case mattering, and other words give
    // -1. The remaining names give 3, or 4 when stop is the third and last word. Empty words
    // count: seMain__stop splits into seMain, an empty word and stop, so it gives 4.
    const std::vector<Case> cases = {
        {"bgm", -2, 1},
        {"", -2, 1},
        {"sound_Foo", -1, 2},
        {"sound_allstop", -1, 2},
        {"sound_AllStop", 0, 2},
        {"sound_AllStop_now", 0, 3},
        {"sound_volume_SE_80", 1, 4},
        {"sound_mute_SE_off", 2, 4},
        {"sound_volume", 1, 2},
        {"seMain_tap_stop", 4, 3},
        {"seMain_tap_stop_x", 3, 4},
        {"seMain_tap_Stop", 3, 3},
        {"seMain_tap", 3, 2},
        {"x_y", 3, 2},
        {"seMain__stop", 4, 3},
    };
    for (const auto& c : cases) {
        const auto result = manager().parseSoundFormat(c.text);
        EXPECT_EQ(result.code, c.code) << c.text;
        EXPECT_EQ(result.words.size(), c.words) << c.text;
    }
    EXPECT_EQ(manager().parseSoundFormat("sound_volume_SE_80").words[2], "SE");
}

TEST_F(SoundManagerTest, FinishedSlotsAreReusedAndExtraFinishedOnesRemoved) {
    const int lwf = SoundManager::kPlayTypeLWF;
    unsigned first = manager().play(lwf, Sound::kSeMain, "tap");
    unsigned second = manager().play(lwf, Sound::kSeMain, "tap");
    ASSERT_NE(first, 0u);
    ASSERT_NE(second, 0u);
    EXPECT_EQ(manager().keptIds(lwf, Sound::kSeMain, "tap"), (std::vector<unsigned>{first, second}));

    frames(12);  // both have ended
    // 12 frames at 30 a second are the 0.4 s a cue lasts, so both slots are free: this start takes
    // one over and the other is dropped, leaving one entry.
    unsigned third = manager().play(lwf, Sound::kSeMain, "tap");
    EXPECT_NE(third, 0u);
    EXPECT_EQ(manager().keptIds(lwf, Sound::kSeMain, "tap"), (std::vector<unsigned>{third}));

    unsigned fourth = manager().play(lwf, Sound::kSeMain, "tap");  // the third still plays
    EXPECT_EQ(manager().keptIds(lwf, Sound::kSeMain, "tap"), (std::vector<unsigned>{third, fourth}));
}

TEST_F(SoundManagerTest, ACueThatCannotPlayIsKeptAsZeroAndCountsAsFinished) {
    const int vfx = SoundManager::kPlayTypeVfx;
    // The sheet is loaded but has no such cue, so the start fails. Its 0 is stored all the same,
    // and since isPlaying(0) is false the slot can be used again.
    EXPECT_EQ(manager().play(vfx, Sound::kSeMain, "nothing"), 0u);
    EXPECT_EQ(manager().keptIds(vfx, Sound::kSeMain, "nothing"), (std::vector<unsigned>{0u}));
    // the finished 0 is tried again in its slot, and one more start is appended; the list
    // never grows past that
    for (int i = 0; i < 3; ++i) EXPECT_EQ(manager().play(vfx, Sound::kSeMain, "nothing"), 0u);
    EXPECT_EQ(manager().keptIds(vfx, Sound::kSeMain, "nothing"), (std::vector<unsigned>{0u, 0u}));
}

TEST_F(SoundManagerTest, StoppingACueStopsItsKeptPlaybacksOnly) {
    const int lwf = SoundManager::kPlayTypeLWF;
    unsigned tap = manager().play(lwf, Sound::kSeMain, "tap");
    unsigned tap2 = manager().play(lwf, Sound::kSeMain, "tap");
    // Same sheet and cue under another kind: the lists are separate, so the stop below must not
    // reach it.
    unsigned other = manager().play(SoundManager::kPlayTypeVfx, Sound::kSeMain, "tap");
    manager().stop(lwf, Sound::kSeMain, "tap");
    EXPECT_FALSE(sound().isPlaying(tap));
    EXPECT_FALSE(sound().isPlaying(tap2));
    EXPECT_TRUE(sound().isPlaying(other));
    EXPECT_TRUE(manager().keptIds(lwf, Sound::kSeMain, "tap").empty());

    manager().stop(other);
    EXPECT_FALSE(sound().isPlaying(other));
    EXPECT_TRUE(manager().keptIds(SoundManager::kPlayTypeVfx, Sound::kSeMain, "tap").empty());

    // Started on Sound directly, so the manager holds no id for it.
    unsigned loose = sound().play(Sound::kSeMain, 1, 0, {});
    manager().stop(loose);  // kept nowhere: not stopped
    EXPECT_TRUE(sound().isPlaying(loose));
}

TEST_F(SoundManagerTest, StopAllOfEveryKindSparesTheGivenIdsAndLeavesKeyZeroAlone) {
    unsigned debug = manager().play(0, Sound::kSeMain, "open");
    unsigned other = manager().play(SoundManager::kPlayTypeOther, Sound::kSeMain, "tap");
    unsigned lwf = manager().play(SoundManager::kPlayTypeLWF, Sound::kSeMain, "tap");
    unsigned vfx = manager().play(SoundManager::kPlayTypeVfx, Sound::kSeMain, "cancel");
    unsigned vfx2 = manager().play(SoundManager::kPlayTypeVfx, Sound::kSeMain, "close");

    // kPlayTypeAll covers the Other, LWF and Vfx kinds but not 0. No frames run in this test, so a
    // cue that has gone quiet was stopped and did not run out.
    manager().stopAll(SoundManager::kPlayTypeAll, {vfx});
    EXPECT_TRUE(sound().isPlaying(debug));
    EXPECT_FALSE(sound().isPlaying(other));
    EXPECT_FALSE(sound().isPlaying(lwf));
    EXPECT_TRUE(sound().isPlaying(vfx));
    EXPECT_FALSE(sound().isPlaying(vfx2));
    // A kind that has lost its last id loses its entry too; Vfx stays because of the spared id.
    EXPECT_TRUE(manager().hasKind(0));
    EXPECT_FALSE(manager().hasKind(SoundManager::kPlayTypeOther));
    EXPECT_FALSE(manager().hasKind(SoundManager::kPlayTypeLWF));
    EXPECT_EQ(manager().keptIds(SoundManager::kPlayTypeVfx, Sound::kSeMain, "cancel"), (std::vector<unsigned>{vfx}));

    manager().stopAll(SoundManager::kPlayTypeVfx, {});
    EXPECT_FALSE(sound().isPlaying(vfx));
    EXPECT_FALSE(manager().hasKind(SoundManager::kPlayTypeVfx));
}

TEST_F(SoundManagerTest, TheSameMusicTwiceStartsItOnceAndOtherMusicStopsEverySound) {
    manager().playBGM(Sound::kBgmMain, 1);
    unsigned music = manager().bgmPlaybackId();
    ASSERT_NE(music, 0u);
    frames(60);
    manager().playBGM(Sound::kBgmMain, 1);
    EXPECT_EQ(manager().bgmPlaybackId(), music);
    EXPECT_EQ(started(), (std::vector<std::string>{"home"}));

    unsigned effect = manager().play(SoundManager::kPlayTypeLWF, Sound::kSeMain, "tap");
    // Cue 2 differs from the running cue 1, so all sounds are stopped, the effect included, before
    // the new music starts.
    manager().playBGM(Sound::kBgmMain, 2);
    EXPECT_FALSE(sound().isPlaying(music));
    EXPECT_FALSE(sound().isPlaying(effect));
    EXPECT_TRUE(sound().isPlaying(manager().bgmPlaybackId()));
    EXPECT_EQ(manager().bgmCueId(), 2);
    EXPECT_EQ(started(), (std::vector<std::string>{"home", "tap", "room"}));
}

TEST_F(SoundManagerTest, StoppedMusicStartsAgainOnTheNextScreen) {
    manager().playBGM(Sound::kBgmMain, 1);
    manager().stopBGM();
    EXPECT_FALSE(sound().isPlaying(manager().bgmPlaybackId()));
    // Same cue as before, yet it must start: a repeat is skipped while that music is still
    // playing, not merely because the cue matches.
    manager().playBGM(Sound::kBgmMain, 1);
    EXPECT_TRUE(sound().isPlaying(manager().bgmPlaybackId()));
    EXPECT_EQ(started().size(), 2u);
}

TEST_F(SoundManagerTest, WithoutSoundNothingPlaysOrBreaks) {
    // The manager is still used after Sound is gone, so its calls must cope with that: starts give
    // 0 and the stop calls just return.
    Sound::destroyInstance();
    EXPECT_EQ(manager().play(SoundManager::kPlayTypeLWF, Sound::kSeMain, "tap"), 0u);
    manager().playBGM(Sound::kBgmMain, 1);
    manager().stopBGM();
    manager().stopAll(SoundManager::kPlayTypeAll, {});
    EXPECT_EQ(manager().bgmPlaybackId(), 0u);
}

}  // namespace
