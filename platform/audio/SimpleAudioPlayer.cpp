/*
 * Keeps the state of one music track and a map of active effects, and appends each accepted play
 * request to a list. Pausing and stopping change only the current state, so the list of plays
 * stays complete until `reset`. Preloaded music and effects share one set of file names.
 */
#include "audio/SimpleAudioPlayer.h"

#include <algorithm>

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
    musicPaused_ = false;
    plays_.push_back({Play::Kind::Music, file, loop, 1});
    engine::logf(engine::LogLevel::Debug, "audio", "music {}{}", file, loop ? " (loop)" : "");
}

void SimpleAudioPlayer::stopBackgroundMusic() {
    music_.clear();
    musicLoops_ = false;
    musicPaused_ = false;
}

// Rewinding paused music also resumes it, and the new play keeps the loop choice of the original
// one.
void SimpleAudioPlayer::rewindBackgroundMusic() {
    if (music_.empty()) return;
    musicPaused_ = false;
    plays_.push_back({Play::Kind::Music, music_, musicLoops_, 1});
}

void SimpleAudioPlayer::pauseBackgroundMusic() {
    // The flag is set only while a track is present, so a pause without music cannot carry over to
    // a later state.
    if (!music_.empty()) musicPaused_ = true;
}

void SimpleAudioPlayer::resumeBackgroundMusic() { musicPaused_ = false; }

void SimpleAudioPlayer::setBackgroundMusicVolume(float volume) { musicVolume_ = std::clamp(volume, 0.0f, 1.0f); }

unsigned SimpleAudioPlayer::playEffect(const std::string& file, bool loop) { return playEffect(file, loop, 1); }

unsigned SimpleAudioPlayer::playEffect(const std::string& file, bool loop, float gain) {
    if (file.empty()) return 0;
    // The clamped gain goes into both the play list and the active effect: 1.7 is stored as 1, and
    // -0.2 as 0.
    gain = std::clamp(gain, 0.0f, 1.0f);
    plays_.push_back({Play::Kind::Effect, file, loop, gain});
    engine::logf(engine::LogLevel::Debug, "audio", "effect {}", file);
    // Ids count upwards and are not reused when an effect stops, so an old id does not reach a
    // newer effect. Only `reset` starts again from 1.
    unsigned id = nextEffectId_++;
    effects_[id] = {file, loop, false, gain};
    return id;
}

void SimpleAudioPlayer::stopEffect(unsigned id) { effects_.erase(id); }

void SimpleAudioPlayer::pauseEffect(unsigned id) {
    auto it = effects_.find(id);
    if (it != effects_.end()) it->second.paused = true;
}

void SimpleAudioPlayer::resumeEffect(unsigned id) {
    auto it = effects_.find(id);
    if (it != effects_.end()) it->second.paused = false;
}

void SimpleAudioPlayer::stopAllEffects() { effects_.clear(); }

void SimpleAudioPlayer::pauseAllEffects() {
    for (auto& [id, effect] : effects_) effect.paused = true;
}

void SimpleAudioPlayer::resumeAllEffects() {
    for (auto& [id, effect] : effects_) effect.paused = false;
}

const SimpleAudioPlayer::Effect* SimpleAudioPlayer::effect(unsigned id) const {
    auto it = effects_.find(id);
    return it == effects_.end() ? nullptr : &it->second;
}

void SimpleAudioPlayer::setEffectsVolume(float volume) { effectsVolume_ = std::clamp(volume, 0.0f, 1.0f); }

void SimpleAudioPlayer::preloadBackgroundMusic(const std::string& file) {
    if (!file.empty()) preloaded_.insert(file);
}

void SimpleAudioPlayer::preloadEffect(const std::string& file) {
    if (!file.empty()) preloaded_.insert(file);
}

void SimpleAudioPlayer::unloadEffect(const std::string& file) {
    preloaded_.erase(file);
    // `erase` returns the following iterator, which keeps the loop valid while several plays of
    // the same file are removed.
    for (auto it = effects_.begin(); it != effects_.end();)
        it = it->second.file == file ? effects_.erase(it) : std::next(it);
}

void SimpleAudioPlayer::reset() {
    music_.clear();
    musicLoops_ = false;
    musicPaused_ = false;
    musicVolume_ = 1;
    effectsVolume_ = 1;
    nextEffectId_ = 1;
    effects_.clear();
    preloaded_.clear();
    plays_.clear();
}

}  // namespace audio
