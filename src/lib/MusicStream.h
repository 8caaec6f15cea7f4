#pragma once

#include <string>

#include "engine/RefCounted.h"

namespace qfn {

// One music file played as a stream; the audio facade keeps one per full path.
class MusicStream : public engine::RefCounted {
public:
    ~MusicStream() override = default;

    virtual bool prepare(const std::string& fullPath) = 0;
    virtual void play(bool loop) = 0;
    virtual void stop() = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual bool isPlaying() = 0;
    virtual float getVolume() = 0;
    virtual void setVolume(float volume) = 0;

    const std::string& fullPath() const { return _fullPath; }

protected:
    MusicStream() = default;
    std::string _fullPath;
};

}  // namespace qfn
