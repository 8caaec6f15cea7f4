#include "lib/AudioEngine.h"

#include "audio/SimpleAudioPlayer.h"
#include "audio/StreamPlayer.h"
#include "engine/FileSystem.h"
#include "engine/Singletons.h"
#include "lib/AVMusicStream.h"

namespace qfn {

AudioEngine* AudioEngine::_instance = nullptr;

AudioEngine* AudioEngine::getInstance() {
    if (!_instance) {
        _instance = new AudioEngine();
        engine::Singletons::add(&AudioEngine::destroyInstance);
    }
    return _instance;
}

bool AudioEngine::hasInstance() { return _instance != nullptr; }

void AudioEngine::destroyInstance() {
    AudioEngine* instance = _instance;
    _instance = nullptr;
    engine::Singletons::remove(&AudioEngine::destroyInstance);
    delete instance;
    audio::SimpleAudioPlayer::shared().stopAllEffects();
    audio::SimpleAudioPlayer::shared().stopBackgroundMusic();
    audio::StreamPlayer::shared().end();
}

AudioEngine::~AudioEngine() { releaseAllMusicStreams(); }

MusicStream* AudioEngine::createMusicStream() { return new AVMusicStream(); }

MusicStream* AudioEngine::getMusicStream(const std::string& path) {
    const std::string full = engine::FileSystem::shared().fullPath(path);
    if (full.empty()) return nullptr;
    auto it = _musicStreams.find(full);
    if (it != _musicStreams.end()) return it->second;
    MusicStream* stream = createMusicStream();
    if (!stream) return nullptr;
    if (!stream->prepare(full)) {
        stream->release();
        return nullptr;
    }
    _musicStreams[full] = stream;
    return stream;
}

void AudioEngine::releaseMusicStream(const std::string& path) {
    const std::string full = engine::FileSystem::shared().fullPath(path);
    auto it = _musicStreams.find(full);
    if (it == _musicStreams.end()) return;
    MusicStream* stream = it->second;
    _musicStreams.erase(it);
    stream->release();
}

void AudioEngine::releaseAllMusicStreams() {
    auto streams = std::move(_musicStreams);
    _musicStreams.clear();
    for (auto& [path, stream] : streams) stream->release();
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
