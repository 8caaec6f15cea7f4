#pragma once

#include <set>
#include <string>
#include <vector>

namespace audio {

// The plain player for a background music file and short effects, beside the cue-sheet sound
// kit. Nothing is heard on this machine: what was asked is kept, so that tests and the log can
// tell what would have played. Main thread only.
class SimpleAudioPlayer {
public:
    struct Play {
        enum class Kind { Music, Effect };
        Kind kind = Kind::Music;
        std::string file;
        bool loop = false;
    };

    static SimpleAudioPlayer& shared();

    // background music: one file at a time; starting one replaces the one playing
    void playBackgroundMusic(const std::string& file, bool loop);
    void stopBackgroundMusic();
    bool isBackgroundMusicPlaying() const { return !music_.empty(); }
    const std::string& backgroundMusic() const { return music_; }
    bool backgroundMusicLoops() const { return musicLoops_; }

    // effects; an id for each play (0 for an empty name)
    unsigned playEffect(const std::string& file, bool loop = false);

    void preloadBackgroundMusic(const std::string& file);
    void preloadEffect(const std::string& file);
    bool isPreloaded(const std::string& file) const { return preloaded_.count(file) > 0; }

    // what was asked, oldest first
    const std::vector<Play>& plays() const { return plays_; }
    // Forgets everything (between tests).
    void reset();

private:
    SimpleAudioPlayer() = default;

    std::string music_;
    bool musicLoops_ = false;
    unsigned nextEffectId_ = 1;
    std::set<std::string> preloaded_;
    std::vector<Play> plays_;
};

}  // namespace audio
