/*
 * Keeps a table of streams keyed by id and a set of cached file names. `play` fills both, and the
 * other calls find a stream by its id. An unknown id is ignored by the setters and reads as
 * `None`, 0 or null. Stopping a stream leaves its file cached.
 */
#include "audio/StreamPlayer.h"

#include <algorithm>

namespace audio {

StreamPlayer& StreamPlayer::shared() {
    static StreamPlayer player;
    return player;
}

unsigned StreamPlayer::play(const std::string& file, bool loop, float volume) {
    if (file.empty()) return 0;
    unsigned id = nextId_++;
    // A volume of 1.5 is stored as 1, and -0.2 as 0.
    streams_[id] = {file, loop, std::clamp(volume, 0.0f, 1.0f), State::Playing};
    cached_.insert(file);
    return id;
}

void StreamPlayer::stop(unsigned id) { streams_.erase(id); }

void StreamPlayer::pause(unsigned id) {
    auto it = streams_.find(id);
    if (it != streams_.end()) it->second.state = State::Paused;
}

void StreamPlayer::resume(unsigned id) {
    auto it = streams_.find(id);
    if (it != streams_.end()) it->second.state = State::Playing;
}

StreamPlayer::State StreamPlayer::state(unsigned id) const {
    auto it = streams_.find(id);
    return it == streams_.end() ? State::None : it->second.state;
}

float StreamPlayer::volume(unsigned id) const {
    auto it = streams_.find(id);
    return it == streams_.end() ? 0.0f : it->second.volume;
}

void StreamPlayer::setVolume(unsigned id, float volume) {
    auto it = streams_.find(id);
    if (it != streams_.end()) it->second.volume = std::clamp(volume, 0.0f, 1.0f);
}

const StreamPlayer::Stream* StreamPlayer::stream(unsigned id) const {
    auto it = streams_.find(id);
    return it == streams_.end() ? nullptr : &it->second;
}

void StreamPlayer::uncache(const std::string& file) {
    cached_.erase(file);
    // Erasing yields the next valid iterator, so the loop advances only through this expression.
    for (auto it = streams_.begin(); it != streams_.end();)
        it = it->second.file == file ? streams_.erase(it) : std::next(it);
}

void StreamPlayer::end() {
    streams_.clear();
    cached_.clear();
    // Ids start at 1 again, so one kept from before may name a new stream.
    nextId_ = 1;
}

}  // namespace audio
