#include "ui/UISound.h"

#include "audio/SimpleAudioPlayer.h"

void UISound::play(int sheet, int cueId) {
    if (sheet == kNoSound) return;
    audio::SimpleAudioPlayer::shared().playEffect(effectName(sheet, cueId));
}

std::string UISound::effectName(int sheet, int cueId) {
    return "sound/cue/" + std::to_string(sheet) + "/" + std::to_string(cueId);
}
