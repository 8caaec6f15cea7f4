/*
 * Checks that playbacks started through SoundKit are given voices in the shared WavOutput, by
 * writing a sheet and a tone to a temporary folder and watching voiceCount(). A playback gets a
 * voice when the output is open and its cue names a WAV beside the sheet, and gives it up when the
 * kit ends the playback. A test that wants voices opens the output itself; the fixture only starts
 * the kit and closes both afterwards.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "audio/CuePlayer.h"
#include "audio/SoundKit.h"
#include "audio/WavOutput.h"
#include "support/TempPaths.h"

namespace {

using audio::WavOutput;

// 0.1 s of a 16-bit mono tone at 22,050 Hz, so that the output converts it.
void writeWav(const std::string& path) {
    const uint32_t rate = 22050, count = 2205;
    std::vector<int16_t> samples(count);
    // A sawtooth from -10000 to 49 x 400 - 10000 = 9600, repeating every 50 samples. The sum is
    // unsigned and wraps below zero; the cast to 16 bits brings back the negative value.
    for (uint32_t i = 0; i < count; ++i) samples[i] = static_cast<int16_t>((i % 50) * 400 - 10000);
    auto put32 = [](std::ofstream& out, uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto put16 = [](std::ofstream& out, uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    // The size counts what follows this field: 36 bytes of headers and 2205 x 2 = 4410 of samples,
    // 4446 in all.
    put32(out, 36 + count * 2);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);
    put16(out, 1);
    put32(out, rate);
    put32(out, rate * 2);
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, count * 2);
    out.write(reinterpret_cast<const char*>(samples.data()), count * 2);
}

// The output on SDL's silent driver, which mixes without a sound card.
class WavOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL reads this variable when its audio starts, so it must be set before a test calls
        // open().
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        paths_.writeFile("sound/se.acb",
                         R"({"cues": [{"id": 1, "name": "beep", "length": 0.1, "wav": "beep.wav"},
                                      {"id": 2, "name": "quiet", "length": 0.1},
                                      {"id": 3, "name": "away", "length": 0.1, "wav": "../beep.wav"}]})");
        writeWav(paths_.root() + "sound/beep.wav");
        audio::SoundKit::shared().start();
        audio::SoundKit::shared().allocateVoicePool(4, 2, 44100, false);
    }
    void TearDown() override {
        WavOutput::shared().close();
        audio::SoundKit::shared().shutdown();
    }
    support::TempPaths paths_;
};

TEST_F(WavOutputTest, CuesWithAWavBesideTheirSheetGetAVoiceWhileTheyPlay) {
    ASSERT_TRUE(WavOutput::shared().open());
    auto& kit = audio::SoundKit::shared();
    audio::CueSheet* sheet = kit.loadCueSheet(paths_.root() + "sound/se.acb");
    ASSERT_NE(sheet, nullptr);
    audio::CuePlayer player;
    player.selectCue(sheet, "beep");
    unsigned beep = player.start();
    EXPECT_EQ(WavOutput::shared().voiceCount(), 1u);
    // The voice goes when the kit's clock reaches the cue's 0.1 s, without waiting for real time
    // to pass.
    kit.execute(0.1);
    EXPECT_EQ(WavOutput::shared().voiceCount(), 0u);

    player.start();
    player.selectCue(sheet, "quiet");
    player.start();
    player.selectCue(sheet, "away");  // a name leaving the sheet's folder is not played
    player.start();
    // Three playbacks run, but only "beep" has a voice: "quiet" names no WAV and the path of
    // "away" is refused.
    EXPECT_EQ(WavOutput::shared().voiceCount(), 1u);
    player.stop();
    EXPECT_EQ(WavOutput::shared().voiceCount(), 0u);
    EXPECT_NE(beep, 0u);
}

TEST_F(WavOutputTest, AClosedOutputHearsNothing) {
    auto& kit = audio::SoundKit::shared();
    audio::CuePlayer player;
    player.selectCue(kit.loadCueSheet(paths_.root() + "sound/se.acb"), "beep");
    // Playback in the kit does not depend on the output: the cue starts and gets its id, only
    // without a voice.
    EXPECT_NE(player.start(), 0u);
    EXPECT_EQ(WavOutput::shared().voiceCount(), 0u);
    EXPECT_FALSE(WavOutput::shared().start(99, paths_.root() + "sound/beep.wav", 1, false));
}

}  // namespace
