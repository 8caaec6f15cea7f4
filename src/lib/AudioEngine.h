#pragma once

#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/RefCounted.h"
#include "lib/MusicStream.h"

namespace qfn {

// The in-house audio facade: music streams by file and short sounds on the engine's simple
// player. The game plays its own sound through cue sheets instead; the application only pauses
// and resumes this facade when it exists. Main thread only.
class AudioEngine {
public:
    static AudioEngine* getInstance();
    static bool hasInstance();
    // Ends both players' work and deletes the facade.
    static void destroyInstance();

    // music streams, one per full path; null when the path does not resolve or cannot be prepared
    MusicStream* getMusicStream(const std::string& path);
    void releaseMusicStream(const std::string& path);
    void releaseAllMusicStreams();
    void pauseAllMusicStreams();
    void resumeAllMusicStreams();
    void stopAllMusicStreams();

    // short sounds
    void loadSound(const std::string& path);
    // A sound id, 0 when the path does not resolve.
    unsigned playSound(const std::string& path, float gain);
    void pauseSound(unsigned id);
    void resumeSound(unsigned id);
    void stopSound(unsigned id);
    void pauseAllSounds();
    void resumeAllSounds();
    void stopAllSounds();
    void unloadSound(const std::string& path);
    void unloadAllSounds();

    void pause();
    void resume();

    size_t musicStreamCount() const { return _musicStreams.size(); }
    bool isSoundLoaded(const std::string& fullPath) const { return _loadedSounds.count(fullPath) > 0; }

protected:
    virtual engine::Handle<MusicStream> createMusicStream();

private:
    AudioEngine() = default;
    virtual ~AudioEngine();
    friend struct std::default_delete<AudioEngine>;

    static std::unique_ptr<AudioEngine> _instance;
    std::unordered_map<std::string, engine::Handle<MusicStream>> _musicStreams;
    std::set<std::string> _loadedSounds;
};

}  // namespace qfn
