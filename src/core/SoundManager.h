#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "lib/BaseSingle.h"

// Sound command words of animations and effects ("seBattle_slash", "sound_volume_SE_80"), the
// playbacks each kind of source started (kept for later stops), and the rule that a screen's
// music is not started again while it plays. Main thread only.
class SoundManager : public BaseSingle<SoundManager> {
public:
    enum PlayType : int {
        kPlayTypeAll = 0,  // as a stop argument: the kinds 1, 2 and 3 together
        kPlayTypeOther = 1,
        kPlayTypeLWF = 2,
        kPlayTypeVfx = 3,
    };
    struct ParseResult {
        // -2 not a sound command, -1 unknown sound command, 0 stop all, 1 volume, 2 mute,
        // 3 play a cue, 4 stop a cue
        int code = -2;
        std::vector<std::string> words;
    };
    using CueKey = std::pair<int, std::string>;  // sound type, cue name

    // words
    ParseResult parseSoundFormat(const std::string& text) const;

    // kept playbacks
    unsigned play(int playType, int soundType, const std::string& cueName);
    void stop(int playType, int soundType, const std::string& cueName);
    void stop(unsigned playbackId);
    void stopAll(int playType, const std::vector<unsigned>& spare);
    // The ids kept under a kind and cue (empty when none).
    std::vector<unsigned> keptIds(int playType, int soundType, const std::string& cueName) const;
    bool hasKind(int playType) const { return _playIds.count(playType) > 0; }

    // screen music
    void playBGM(int soundType, int cueId);
    void stopBGM();
    unsigned bgmPlaybackId() const { return _bgmId; }
    int bgmSoundType() const { return _bgmType; }
    int bgmCueId() const { return _bgmCue; }

private:
    const std::string _separator = "_";
    const std::string _wordSound = "sound";
    const std::string _wordAllStop = "AllStop";
    const std::string _wordVolume = "volume";
    const std::string _wordMute = "mute";
    const std::string _wordStop = "stop";
    const std::string _wordOn = "on";
    std::map<int, std::map<CueKey, std::vector<unsigned>>> _playIds;
    unsigned _bgmId = 0;
    int _bgmType = 0;
    int _bgmCue = 0;
};
