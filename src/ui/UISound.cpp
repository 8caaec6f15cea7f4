/*
 * Sends a cue to the installed player or, while there is none, to the simple audio player,
 * choosing afresh at every call.
 */
#include "ui/UISound.h"

#include "audio/SimpleAudioPlayer.h"

void UISound::play(int sheet, int cueId) {
    if (sheet == kNoSound) return;
    if (const Player& p = player()) {
        p(sheet, cueId);
        return;
    }
    audio::SimpleAudioPlayer::shared().playEffect(effectName(sheet, cueId));
}

void UISound::setPlayer(Player player) { UISound::player() = std::move(player); }

std::string UISound::effectName(int sheet, int cueId) {
    return "sound/cue/" + std::to_string(sheet) + "/" + std::to_string(cueId);
}

// A function-local static exists from its first use, whatever order the program's other statics
// start in.
UISound::Player& UISound::player() {
    static Player p;
    return p;
}
