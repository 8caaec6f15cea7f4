/*
 * Turns a sheet and cue into a file name for the simple audio player and remembers the pair, so
 * that a repeated request is dropped.
 */
#include "core/SoundBridge.h"

#include "audio/SimpleAudioPlayer.h"

int SoundBridge::playingType_ = 0;
int SoundBridge::playingCue_ = 0;
bool SoundBridge::paused_ = false;

std::string SoundBridge::fileOf(int type, int cue) {
    return "sound/bgm/" + std::to_string(type) + "_" + std::to_string(cue);
}

void SoundBridge::playBGM(int type, int cue) {
    if (type == playingType_ && cue == playingCue_) return;
    playingType_ = type;
    playingCue_ = cue;
    audio::SimpleAudioPlayer::shared().playBackgroundMusic(fileOf(type, cue), true);
}

void SoundBridge::stopBGM() {
    playingType_ = 0;
    playingCue_ = 0;
    audio::SimpleAudioPlayer::shared().stopBackgroundMusic();
}

void SoundBridge::reset() {
    // Only the remembered state goes; the audio player is not called, unlike in stopBGM.
    playingType_ = 0;
    playingCue_ = 0;
    paused_ = false;
}
