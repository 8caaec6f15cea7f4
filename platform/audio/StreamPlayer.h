#pragma once

#include <map>
#include <set>
#include <string>

namespace audio {

// The player of music streams by file: each play gives an id that is paused, resumed, stopped
// and given a volume on its own. Like the simple player it is heard nowhere; it keeps the state
// of every stream and the files it has cached. Main thread only.
class StreamPlayer {
public:
    enum class State { None, Playing, Paused };
    struct Stream {
        std::string file;
        bool loop = false;
        float volume = 1;
        State state = State::Playing;
    };

    static StreamPlayer& shared();

    // An id above 0, or 0 for an empty file name.
    unsigned play(const std::string& file, bool loop, float volume);
    void stop(unsigned id);
    void pause(unsigned id);
    void resume(unsigned id);
    State state(unsigned id) const;
    float volume(unsigned id) const;
    void setVolume(unsigned id, float volume);
    const Stream* stream(unsigned id) const;
    size_t streamCount() const { return streams_.size(); }

    // Forgets a cached file, stopping its streams.
    void uncache(const std::string& file);
    bool isCached(const std::string& file) const { return cached_.count(file) > 0; }

    // Stops everything (the back end's end).
    void end();
    void reset() { end(); }

private:
    StreamPlayer() = default;

    unsigned nextId_ = 1;
    std::map<unsigned, Stream> streams_;
    std::set<std::string> cached_;
};

}  // namespace audio
