#pragma once

#include <string>

// The sound of buttons and taps: a cue of a cue sheet (the sheet numbers are the sound
// manager's sound types; 0 plays nothing). Until the cue-sheet sound manager takes these
// calls over, the cue is played as an effect of the simple audio player under the name
// effectName(sheet, cue).
class UISound {
public:
    static constexpr int kNoSound = 0;
    // The common tap: cue 1 of the main sound-effect sheet.
    static constexpr int kCommonSheet = 5;
    static constexpr int kCommonCue = 1;

    static void play(int sheet, int cueId);
    static std::string effectName(int sheet, int cueId);
};
