#pragma once

#include "lib/MusicStream.h"

namespace qfn {

// A music stream on the engine's stream player.
class AVMusicStream : public MusicStream {
public:
    AVMusicStream() = default;
    // Drops the file from the stream player's cache.
    ~AVMusicStream() override;

    bool prepare(const std::string& fullPath) override;
    void play(bool loop) override;
    void stop() override;
    void pause() override;
    void resume() override;
    bool isPlaying() override;
    float getVolume() override;
    void setVolume(float volume) override;

    unsigned audioId() const { return _audioId; }

private:
    unsigned _audioId = 0;
};

}  // namespace qfn
