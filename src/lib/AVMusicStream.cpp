/*
 * Plays one music file through the shared stream player. prepare stores the path, play starts it
 * and keeps the returned id, and the other controls address the sound by that id.
 */
#include "lib/AVMusicStream.h"

#include "audio/StreamPlayer.h"

namespace qfn {

AVMusicStream::~AVMusicStream() {
    if (!_fullPath.empty()) audio::StreamPlayer::shared().uncache(_fullPath);
}

bool AVMusicStream::prepare(const std::string& fullPath) {
    _fullPath = fullPath;
    // Nothing is opened or decoded here, so true means only that the path is not empty; a missing
    // file is not noticed at this point.
    return !_fullPath.empty();
}

void AVMusicStream::play(bool loop) { _audioId = audio::StreamPlayer::shared().play(_fullPath, loop, 1.0f); }

void AVMusicStream::stop() { audio::StreamPlayer::shared().stop(_audioId); }

void AVMusicStream::pause() { audio::StreamPlayer::shared().pause(_audioId); }

void AVMusicStream::resume() { audio::StreamPlayer::shared().resume(_audioId); }

bool AVMusicStream::isPlaying() {
    return audio::StreamPlayer::shared().state(_audioId) == audio::StreamPlayer::State::Playing;
}

float AVMusicStream::getVolume() { return audio::StreamPlayer::shared().volume(_audioId); }

void AVMusicStream::setVolume(float volume) { audio::StreamPlayer::shared().setVolume(_audioId, volume); }

}  // namespace qfn
