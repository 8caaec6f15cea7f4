#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace audio {

// The plain player for a background music file and short effects, beside the cue-sheet sound
// kit. Nothing is heard on this machine: what was asked is kept, so that tests and the log can
// tell what would have played. Effects are active from their start until they are stopped.
// Main thread only.
class SimpleAudioPlayer {
public:
    struct Play {
        enum class Kind { Music, Effect };
        Kind kind = Kind::Music;
        std::string file;
        bool loop = false;
        float gain = 1;
    };
    struct Effect {
        std::string file;
        bool loop = false;
        bool paused = false;
        float gain = 1;
    };

    static SimpleAudioPlayer& shared();

    // background music: one file at a time; starting one replaces the one playing
    void playBackgroundMusic(const std::string& file, bool loop);
    void stopBackgroundMusic();
    // Starts the current music again from its beginning (recorded as a new play).
    void rewindBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying() const { return !music_.empty() && !musicPaused_; }
    bool isBackgroundMusicPaused() const { return !music_.empty() && musicPaused_; }
    const std::string& backgroundMusic() const { return music_; }
    bool backgroundMusicLoops() const { return musicLoops_; }
    void setBackgroundMusicVolume(float volume);
    float backgroundMusicVolume() const { return musicVolume_; }

    // effects; an id for each play (0 for an empty name)
    unsigned playEffect(const std::string& file, bool loop = false);
    unsigned playEffect(const std::string& file, bool loop, float gain);
    void stopEffect(unsigned id);
    void pauseEffect(unsigned id);
    void resumeEffect(unsigned id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    // The active effect of an id, null once it was stopped.
    const Effect* effect(unsigned id) const;
    size_t activeEffectCount() const { return effects_.size(); }
    void setEffectsVolume(float volume);
    float effectsVolume() const { return effectsVolume_; }

    void preloadBackgroundMusic(const std::string& file);
    void preloadEffect(const std::string& file);
    // Forgets a preloaded effect and stops its active plays.
    void unloadEffect(const std::string& file);
    bool isPreloaded(const std::string& file) const { return preloaded_.count(file) > 0; }

    // what was asked, oldest first
    const std::vector<Play>& plays() const { return plays_; }
    // Forgets everything (between tests).
    void reset();

private:
    SimpleAudioPlayer() = default;

    std::string music_;
    bool musicLoops_ = false;
    bool musicPaused_ = false;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
    unsigned nextEffectId_ = 1;
    std::map<unsigned, Effect> effects_;
    std::set<std::string> preloaded_;
    std::vector<Play> plays_;
};

}  // namespace audio
