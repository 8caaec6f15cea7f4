#pragma once

#include <string>
#include <vector>

#include "audio/SoundKit.h"

namespace audio {

class CueSheet;

// Starts cues of loaded sheets. A cue is chosen first (by id or by name), then each `start` plays
// it with the player's priority and control values. The playbacks it started end with it.
class CuePlayer {
public:
    CuePlayer();
    ~CuePlayer();
    CuePlayer(const CuePlayer&) = delete;
    CuePlayer& operator=(const CuePlayer&) = delete;

    // False (and no cue chosen) when the sheet is null or lacks the cue.
    bool selectCue(const CueSheet* sheet, int cueId);
    bool selectCue(const CueSheet* sheet, const std::string& cueName);
    bool hasCue() const { return sheet_ != 0; }

    // Added to the cue's own priority; a higher sum wins a voice.
    void setPriority(int priority) { priority_ = priority; }
    int priority() const { return priority_; }
    // Kept until changed; a name set again takes the new value.
    void setControl(const std::string& name, float value);
    void clearControls() { controls_.clear(); }
    const std::vector<ControlValue>& controls() const { return controls_; }

    // The playback id, 0 when no cue is chosen, its sheet is gone or the kit is not started.
    unsigned start();
    // Stops every playback this player started.
    void stop();

private:
    unsigned serial_ = 0;
    unsigned sheet_ = 0;
    int cueId_ = 0;
    int priority_ = 0;
    std::vector<ControlValue> controls_;
};

}  // namespace audio
