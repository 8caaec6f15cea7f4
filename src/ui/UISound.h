#pragma once

#include <functional>
#include <string>

// The sound of buttons and taps: a cue of a cue sheet (the sheet numbers are the sound
// manager's sound types; 0 plays nothing). The sound manager lives above the UI library, so it
// installs itself here at launch (setPlayer); until then the cue is played as an effect of the
// simple audio player under the name effectName(sheet, cue).
class UISound {
public:
    using Player = std::function<void(int sheet, int cueId)>;

    static constexpr int kNoSound = 0;
    // The common tap: cue 1 of the main sound-effect sheet.
    static constexpr int kCommonSheet = 5;
    static constexpr int kCommonCue = 1;

    static void play(int sheet, int cueId);
    // An empty player goes back to the simple audio player.
    static void setPlayer(Player player);
    static std::string effectName(int sheet, int cueId);

private:
    static Player& player();
};
