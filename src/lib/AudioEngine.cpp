/*
 * Keeps one prepared music stream per resolved file path and passes short sounds on to the shared
 * simple player. Paths go through the file system first, so the stream map and the set of loaded
 * sounds are both keyed by full path, and two spellings that resolve to one file share an entry.
 * The instance is made on first use, puts its teardown on the engine's list of singletons, and
 * takes itself off again when destroyed.
 */
#include "lib/AudioEngine.h"

#include "audio/SimpleAudioPlayer.h"
#include "audio/StreamPlayer.h"
#include "engine/FileSystem.h"
#include "engine/Singletons.h"
#include "lib/AVMusicStream.h"

namespace qfn {

std::unique_ptr<AudioEngine> AudioEngine::_instance;

AudioEngine* AudioEngine::getInstance() {
    if (!_instance) {
        _instance.reset(new AudioEngine());
        engine::Singletons::add(&AudioEngine::destroyInstance);
    }
    return _instance.get();
}

bool AudioEngine::hasInstance() { return _instance != nullptr; }

void AudioEngine::destroyInstance() {
    // The static pointer is emptied before the destructor runs, so hasInstance() already answers
    // false while the streams are let go. The shared players are stopped only after that, when
    // this facade's map holds no stream any more.
    std::unique_ptr<AudioEngine> instance = std::move(_instance);
    engine::Singletons::remove(&AudioEngine::destroyInstance);
    instance.reset();
    audio::SimpleAudioPlayer::shared().stopAllEffects();
    audio::SimpleAudioPlayer::shared().stopBackgroundMusic();
    audio::StreamPlayer::shared().end();
}

AudioEngine::~AudioEngine() { releaseAllMusicStreams(); }

engine::Handle<MusicStream> AudioEngine::createMusicStream() {
    engine::Handle<MusicStream> stream(new AVMusicStream());
    stream->release();  // the handle holds the one reference
    return stream;
}

MusicStream* AudioEngine::getMusicStream(const std::string& path) {
    const std::string full = engine::FileSystem::shared().fullPath(path);
    if (full.empty()) return nullptr;
    auto it = _musicStreams.find(full);
    if (it != _musicStreams.end()) return it->second.get();
    engine::Handle<MusicStream> stream = createMusicStream();
    // A stream that fails to prepare is not stored, so a later call for the same path tries again
    // from the start.
    if (!stream || !stream->prepare(full)) return nullptr;
    _musicStreams[full] = stream;
    // The map keeps the reference and the caller borrows the pointer, which lasts until the stream
    // is released here unless something else holds a reference.
    return stream.get();
}

void AudioEngine::releaseMusicStream(const std::string& path) {
    const std::string full = engine::FileSystem::shared().fullPath(path);
    auto it = _musicStreams.find(full);
    if (it == _musicStreams.end()) return;
    // Out of the map before it goes, as its end may reach the facade.
    engine::Handle<MusicStream> stream = std::move(it->second);
    _musicStreams.erase(it);
}

void AudioEngine::releaseAllMusicStreams() {
    auto streams = std::move(_musicStreams);
    // A moved-from map is valid but its contents are unspecified, so it is cleared explicitly. The
    // streams then go from the local map, where a call back into the facade cannot disturb the
    // loop.
    _musicStreams.clear();
    streams.clear();
}

void AudioEngine::pauseAllMusicStreams() {
    for (auto& [path, stream] : _musicStreams) stream->pause();
}

void AudioEngine::resumeAllMusicStreams() {
    for (auto& [path, stream] : _musicStreams) stream->resume();
}

void AudioEngine::stopAllMusicStreams() {
    for (auto& [path, stream] : _musicStreams) stream->stop();
}

void AudioEngine::loadSound(const std::string& path) {
    const std::string full = engine::FileSystem::shared().fullPath(path);
    if (full.empty()) return;
    audio::SimpleAudioPlayer::shared().preloadEffect(full);
    _loadedSounds.insert(full);
}

unsigned AudioEngine::playSound(const std::string& path, float gain) {
    const std::string full = engine::FileSystem::shared().fullPath(path);
    if (full.empty()) return 0;
    return audio::SimpleAudioPlayer::shared().playEffect(full, false, gain);
}

void AudioEngine::pauseSound(unsigned id) { audio::SimpleAudioPlayer::shared().pauseEffect(id); }

void AudioEngine::resumeSound(unsigned id) { audio::SimpleAudioPlayer::shared().resumeEffect(id); }

void AudioEngine::stopSound(unsigned id) { audio::SimpleAudioPlayer::shared().stopEffect(id); }

void AudioEngine::pauseAllSounds() { audio::SimpleAudioPlayer::shared().pauseAllEffects(); }

void AudioEngine::resumeAllSounds() { audio::SimpleAudioPlayer::shared().resumeAllEffects(); }

void AudioEngine::stopAllSounds() { audio::SimpleAudioPlayer::shared().stopAllEffects(); }

void AudioEngine::unloadSound(const std::string& path) {
    const std::string full = engine::FileSystem::shared().fullPath(path);
    audio::SimpleAudioPlayer::shared().unloadEffect(full);
    _loadedSounds.erase(full);
}

void AudioEngine::unloadAllSounds() {
    // Works from the recorded full paths, so only sounds that went through loadSound are unloaded.
    for (const auto& full : _loadedSounds) audio::SimpleAudioPlayer::shared().unloadEffect(full);
    _loadedSounds.clear();
}

void AudioEngine::pause() {
    pauseAllMusicStreams();
    pauseAllSounds();
}

void AudioEngine::resume() {
    resumeAllMusicStreams();
    resumeAllSounds();
}

}  // namespace qfn
