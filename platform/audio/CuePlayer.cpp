/*
 * Remembers a chosen cue and asks the shared sound kit to play it. The choice is kept as a sheet
 * serial and a cue id, not as pointers, so after the sheet is released `start` finds no sheet and
 * returns 0.
 */
#include "audio/CuePlayer.h"

#include "audio/CueSheet.h"

namespace audio {

CuePlayer::CuePlayer() : serial_(SoundKit::shared().registerPlayer()) {}

CuePlayer::~CuePlayer() { SoundKit::shared().unregisterPlayer(serial_); }

bool CuePlayer::selectCue(const CueSheet* sheet, int cueId) {
    const Cue* cue = sheet ? sheet->cueById(cueId) : nullptr;
    // A failed choice also clears the earlier one, so `start` cannot replay the previous cue.
    sheet_ = cue ? sheet->serial() : 0;
    cueId_ = cue ? cue->id : 0;
    return cue != nullptr;
}

bool CuePlayer::selectCue(const CueSheet* sheet, const std::string& cueName) {
    const Cue* cue = sheet ? sheet->cueByName(cueName) : nullptr;
    sheet_ = cue ? sheet->serial() : 0;
    cueId_ = cue ? cue->id : 0;
    return cue != nullptr;
}

void CuePlayer::setControl(const std::string& name, float value) {
    for (auto& control : controls_)
        if (control.name == name) return void(control.value = value);
    controls_.push_back({name, value});
}

unsigned CuePlayer::start() {
    if (sheet_ == 0) return 0;
    return SoundKit::shared().startPlayback(serial_, sheet_, cueId_, priority_, controls_);
}

void CuePlayer::stop() { SoundKit::shared().stopPlayerPlaybacks(serial_); }

}  // namespace audio
