#pragma once

#include <string>

// The launch road's sound calls (screen music, the per-frame pump, pause and resume), kept in one
// place until the cue-sheet sound kit lands. Music goes to the engine's simple audio player
// under a file named after the sheet and cue, so that what would play is on record.
class SoundBridge {
public:
    // Screen music: sheet type and cue. Does nothing when that music already plays.
    static void playBGM(int type, int cue);
    static void stopBGM();
    // The sheet and cue playing, 0 and 0 when none.
    static int playingType() { return playingType_; }
    static int playingCue() { return playingCue_; }
    static std::string fileOf(int type, int cue);

    // The per-frame pump of the sound kit.
    static void update() {}
    static void setVolumeWithUserSetting() {}
    static void pause() { paused_ = true; }
    static void resume() { paused_ = false; }
    static bool isPaused() { return paused_; }

    // Forgets the state (between tests).
    static void reset();

private:
    static int playingType_;
    static int playingCue_;
    static bool paused_;
};
