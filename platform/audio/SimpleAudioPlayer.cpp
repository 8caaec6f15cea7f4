#include "audio/SimpleAudioPlayer.h"

#include "engine/Log.h"

namespace audio {

SimpleAudioPlayer& SimpleAudioPlayer::shared() {
    static SimpleAudioPlayer player;
    return player;
}

void SimpleAudioPlayer::playBackgroundMusic(const std::string& file, bool loop) {
    if (file.empty()) return;
    music_ = file;
    musicLoops_ = loop;
    plays_.push_back({Play::Kind::Music, file, loop});
    engine::logf(engine::LogLevel::Debug, "audio", "music {}{}", file, loop ? " (loop)" : "");
}

void SimpleAudioPlayer::stopBackgroundMusic() {
    music_.clear();
    musicLoops_ = false;
}

unsigned SimpleAudioPlayer::playEffect(const std::string& file, bool loop) {
    if (file.empty()) return 0;
    plays_.push_back({Play::Kind::Effect, file, loop});
    engine::logf(engine::LogLevel::Debug, "audio", "effect {}", file);
    return nextEffectId_++;
}

void SimpleAudioPlayer::preloadBackgroundMusic(const std::string& file) {
    if (!file.empty()) preloaded_.insert(file);
}

void SimpleAudioPlayer::preloadEffect(const std::string& file) {
    if (!file.empty()) preloaded_.insert(file);
}

void SimpleAudioPlayer::reset() {
    music_.clear();
    musicLoops_ = false;
    nextEffectId_ = 1;
    preloaded_.clear();
    plays_.clear();
}

}  // namespace audio
