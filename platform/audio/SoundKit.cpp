/*
 * Simulates cue playback on a clock that `execute` moves forward, and passes audible WAV files to
 * the shared WAV output. Sheets are loaded into an owning map, players start cues from them by
 * serial and id, and voice pools limit how many play at once. A playback holds a pointer to its
 * cue inside the sheet, so it must end before the sheet goes. `endPlayback` is where playbacks
 * leave the list, and it closes their records too. Loading and starting cues need a successful
 * `start` first.
 */
#include "audio/SoundKit.h"

#include <algorithm>

#include <rapidjson/document.h>

#include "audio/FileBinder.h"
#include "audio/WavOutput.h"
#include "engine/FileSystem.h"
#include "engine/JsonReader.h"
#include "engine/Log.h"

namespace audio {

SoundKit& SoundKit::shared() {
    static SoundKit kit;
    return kit;
}

// A second call while running returns false and keeps the first configuration. The records of the
// previous run are cleared here and not in `shutdown`, so they can still be read after the kit has
// stopped.
bool SoundKit::start(const KitConfig& config) {
    if (started_) return false;
    if (config.serverFrequency <= 0) {
        fail("the pump frequency must be above 0");
        return false;
    }
    started_ = true;
    config_ = config;
    clock_ = 0;
    outputPaused_ = false;
    records_.clear();
    bankOperations_.clear();
    return true;
}

// Playbacks end first, while their cues still exist. Ending them from the back avoids shifting the
// rest of the list. Sheets and settings are released through their usual methods, so those
// releases appear among the bank operations.
void SoundKit::shutdown() {
    if (!started_) return;
    while (!playing_.empty()) endPlayback(playing_.size() - 1, PlaybackRecord::End::Stopped);
    voicePools_.clear();
    releaseAllCueSheets();
    unregisterSettingsFile();
    decryptionKey_ = 0;
    lockDepth_ = 0;
    started_ = false;
}

void SoundKit::lock() { ++lockDepth_; }

// An unlock without a matching lock is reported and leaves the depth at 0, so later pairs still
// balance.
void SoundKit::unlock() {
    if (lockDepth_ == 0) {
        fail("unlocked without a lock");
        return;
    }
    --lockDepth_;
}

int SoundKit::allocateVoicePool(int voices, int maxChannels, int maxSamplingRate, bool streaming) {
    if (!started_ || voices <= 0 || maxChannels <= 0 || maxSamplingRate <= 0) return 0;
    int pool = nextPool_++;
    voicePools_[pool] = voices;
    return pool;
}

// With pools of 4 and 2 voices and six playbacks, freeing the smaller pool ends the two started
// last. An unknown pool number changes nothing.
void SoundKit::freeVoicePool(int pool) {
    if (voicePools_.erase(pool) == 0) return;
    // playbacks beyond the voices left lose theirs, the latest first
    while (playingCount() > voiceCapacity()) endPlayback(playing_.size() - 1, PlaybackRecord::End::Stolen);
}

int SoundKit::voiceCapacity() const {
    int total = 0;
    for (const auto& [pool, voices] : voicePools_) total += voices;
    return total;
}

void SoundKit::fail(const std::string& message) const {
    engine::Log::warning("audio", message);
    if (errorHandler_) errorHandler_(message);
}

// An absolute path is taken as it is, even with a binder. A relative path goes through the binder
// if there is one, otherwise to the assets folder. `resolved` is handed back because the sheet
// loader derives the sheet's folder from it.
bool SoundKit::readFile(const std::string& path, const FileBinder* binder, std::string& text,
                        std::string& resolved) const {
    auto& files = engine::FileSystem::shared();
    if (path.empty()) {
        resolved.clear();
    } else if (path.front() == '/') {
        resolved = path;
    } else if (binder) {
        resolved = binder->resolve(path);
    } else if (engine::FileSystem::isSafeRelativePath(path) && !files.assetsPath().empty()) {
        resolved = files.assetsPath() + path;
    } else {
        resolved.clear();
    }
    return !resolved.empty() && files.readText(resolved, text);
}

// Checks the whole document before touching the current settings, so a failure leaves the earlier
// categories and variables active. The attempt is added to the bank operations whether it succeeds
// or not.
bool SoundKit::registerSettingsFile(const std::string& path, const FileBinder* binder) {
    BankOperation op{BankOperation::Kind::RegisterSettings, path, "", isLocked(), false};
    std::string text, resolved;
    if (!started_) {
        fail("settings file " + path + ": the kit is not started");
    } else if (!readFile(path, binder, text, resolved)) {
        fail("settings file " + path + ": cannot be read");
    } else {
        rapidjson::Document doc;
        const bool parsed = engine::JsonReader::parse(text, doc);
        std::vector<Category> categories;
        std::vector<GameVariable> variables;
        std::string error;
        if (!parsed || !doc.IsObject()) error = "not a JSON object";
        if (error.empty() && doc.HasMember("categories")) {
            if (!doc["categories"].IsArray()) error = "\"categories\" is not a list";
            // The error test comes first in the condition, so `Size` is not called when the member
            // is not a list, where rapidjson would assert. It also ends the loop at the first bad
            // item.
            for (size_t i = 0; error.empty() && i < doc["categories"].Size(); ++i) {
                const auto& item = doc["categories"][static_cast<rapidjson::SizeType>(i)];
                const std::string where = "categories[" + std::to_string(i) + "]";
                if (!item.IsObject() || !item.HasMember("id") || !item["id"].IsInt()) {
                    error = where + ".id is missing or not a whole number";
                } else if (!item.HasMember("name") || !item["name"].IsString()) {
                    error = where + ".name is missing or not a text";
                } else if (item.HasMember("volume") && !item["volume"].IsNumber()) {
                    error = where + ".volume is not a number";
                } else {
                    Category category{item["id"].GetInt(), item["name"].GetString(), 1, false};
                    // As setCategoryVolume takes it: 0..1.
                    if (item.HasMember("volume")) category.volume = std::clamp(item["volume"].GetFloat(), 0.0f, 1.0f);
                    categories.push_back(category);
                }
            }
        }
        if (error.empty() && doc.HasMember("gameVariables")) {
            if (!doc["gameVariables"].IsArray()) error = "\"gameVariables\" is not a list";
            for (size_t i = 0; error.empty() && i < doc["gameVariables"].Size(); ++i) {
                const auto& item = doc["gameVariables"][static_cast<rapidjson::SizeType>(i)];
                const std::string where = "gameVariables[" + std::to_string(i) + "]";
                if (!item.IsObject() || !item.HasMember("id") || !item["id"].IsInt() ||
                    !item.HasMember("name") || !item["name"].IsString()) {
                    error = where + " needs a whole-number id and a name";
                } else {
                    GameVariable variable{item["id"].GetInt(), item["name"].GetString(), 0};
                    // A value that is absent or not a number leaves the variable at 0. A category
                    // volume of the wrong type, by contrast, rejects the file.
                    if (item.HasMember("value") && item["value"].IsNumber())
                        variable.value = item["value"].GetFloat();
                    variables.push_back(variable);
                }
            }
        }
        if (!error.empty()) {
            fail("settings file " + path + ": " + error);
        } else {
            settingsPath_ = path;
            categories_ = std::move(categories);
            gameVariables_ = std::move(variables);
            op.succeeded = true;
        }
    }
    bankOperations_.push_back(op);
    return op.succeeded;
}

bool SoundKit::registerSettingsFileById(unsigned id, const FileBinder* binder) {
    if (!binder) {
        fail("settings file " + std::to_string(id) + ": loading by id needs a binder");
        return false;
    }
    // Id 3 is read as "3.acf" in the binder's folder.
    return registerSettingsFile(std::to_string(id) + ".acf", binder);
}

void SoundKit::unregisterSettingsFile() {
    // An empty path means that nothing is registered, so a repeated call adds no second operation.
    if (settingsPath_.empty()) return;
    bankOperations_.push_back({BankOperation::Kind::UnregisterSettings, settingsPath_, "", isLocked(), true});
    settingsPath_.clear();
    categories_.clear();
    gameVariables_.clear();
}

// Returns a pointer that the kit owns, or null after reporting the reason. The pointer is good
// until the sheet is released or the kit shuts down. Failed loads are recorded as operations too.
CueSheet* SoundKit::loadCueSheet(const std::string& path, const std::string& streamPath,
                                 const FileBinder* binder) {
    BankOperation op{BankOperation::Kind::LoadSheet, path, streamPath, isLocked(), false};
    std::string text, resolved, error;
    auto sheet = std::make_unique<CueSheet>();
    CueSheet* loaded = nullptr;
    if (!started_) {
        fail("cue sheet " + path + ": the kit is not started");
    } else if (!readFile(path, binder, text, resolved)) {
        fail("cue sheet " + path + ": cannot be read");
    } else if (!sheet->parse(text, error)) {
        fail("cue sheet " + path + ": " + error);
    } else if (sheet->encrypted() && !hasDecryptionKey()) {
        fail("cue sheet " + path + ": it is encrypted and no decryption key is set");
    } else {
        sheet->serial_ = nextSheet_++;
        sheet->path_ = path;
        sheet->streamPath_ = streamPath;
        // Keeps everything up to the last '/': "/data/se/tap.acb" gives "/data/se/".
        // `startPlayback` puts this in front of a cue's WAV name.
        sheet->directory_ = resolved.substr(0, resolved.rfind('/') + 1);
        if (!streamPath.empty()) {
            std::string streamResolved;
            if (streamPath.front() == '/') streamResolved = streamPath;
            else if (binder) streamResolved = binder->resolve(streamPath);
            else if (engine::FileSystem::isSafeRelativePath(streamPath))
                streamResolved = engine::FileSystem::shared().assetsPath() + streamPath;
            // A missing stream file does not fail the load. It only leaves `hasStream_` false.
            sheet->hasStream_ = !streamResolved.empty() && engine::FileSystem::shared().fileExists(streamResolved);
        }
        // The raw pointer is taken before the move, because `sheet` is null afterwards.
        loaded = sheet.get();
        sheets_[loaded->serial_] = std::move(sheet);
        op.succeeded = true;
    }
    bankOperations_.push_back(op);
    return loaded;
}

CueSheet* SoundKit::loadCueSheetById(unsigned sheetId, unsigned streamId, const FileBinder* binder) {
    if (!binder) {
        fail("cue sheet " + std::to_string(sheetId) + ": loading by id needs a binder");
        return nullptr;
    }
    return loadCueSheet(std::to_string(sheetId) + ".acb", std::to_string(streamId) + ".awb", binder);
}

// The serial is read through the pointer before the lookup, so the caller must pass null or a
// sheet that still exists. A sheet the map does not hold under that serial is ignored.
void SoundKit::releaseCueSheet(CueSheet* sheet) {
    if (!sheet) return;
    auto it = sheets_.find(sheet->serial());
    if (it == sheets_.end() || it->second.get() != sheet) return;
    // These playbacks point at cues inside the sheet, so they must end before the erase below.
    // Walking backwards keeps the remaining indexes right as `endPlayback` removes entries.
    for (size_t i = playing_.size(); i-- > 0;)
        if (playing_[i].sheet == sheet->serial()) endPlayback(i, PlaybackRecord::End::Stopped);
    bankOperations_.push_back({BankOperation::Kind::ReleaseSheet, sheet->path(), sheet->streamPath(), isLocked(), true});
    sheets_.erase(it);
}

void SoundKit::releaseAllCueSheets() {
    while (!sheets_.empty()) releaseCueSheet(sheets_.begin()->second.get());
}

const CueSheet* SoundKit::cueSheet(unsigned serial) const {
    auto it = sheets_.find(serial);
    return it == sheets_.end() ? nullptr : it->second.get();
}

Category* SoundKit::findCategory(int id) {
    for (auto& category : categories_)
        if (category.id == id) return &category;
    return nullptr;
}

Category* SoundKit::findCategory(const std::string& name) {
    for (auto& category : categories_)
        if (category.name == name) return &category;
    return nullptr;
}

// The cast only shares the search with the non-const version. `findCategory` changes nothing, and
// the result is const again.
const Category* SoundKit::category(int id) const { return const_cast<SoundKit*>(this)->findCategory(id); }

const Category* SoundKit::category(const std::string& name) const {
    return const_cast<SoundKit*>(this)->findCategory(name);
}

// An unknown id just returns false, while the version that takes a name also reports the failure.
bool SoundKit::setCategoryVolume(int id, float volume) {
    Category* category = findCategory(id);
    if (!category) return false;
    category->volume = std::clamp(volume, 0.0f, 1.0f);
    volumesChanged();
    return true;
}

bool SoundKit::setCategoryVolume(const std::string& name, float volume) {
    Category* category = findCategory(name);
    if (!category) {
        fail("no category named " + name);
        return false;
    }
    category->volume = std::clamp(volume, 0.0f, 1.0f);
    volumesChanged();
    return true;
}

bool SoundKit::setCategoryMute(int id, bool muted) {
    Category* category = findCategory(id);
    if (!category) return false;
    // Muting leaves the stored volume alone, so unmuting brings back the earlier level.
    category->muted = muted;
    volumesChanged();
    return true;
}

bool SoundKit::setCategoryMute(const std::string& name, bool muted) {
    Category* category = findCategory(name);
    if (!category) {
        fail("no category named " + name);
        return false;
    }
    category->muted = muted;
    volumesChanged();
    return true;
}

bool SoundKit::setGameValue(int id, float value) {
    for (auto& variable : gameVariables_)
        if (variable.id == id) return variable.value = value, true;
    return false;
}

bool SoundKit::setGameValue(const std::string& name, float value) {
    for (auto& variable : gameVariables_)
        if (variable.name == name) return variable.value = value, true;
    return false;
}

float SoundKit::gameValue(int id) const {
    for (const auto& variable : gameVariables_)
        if (variable.id == id) return variable.value;
    return 0;
}

float SoundKit::gameValue(const std::string& name) const {
    for (const auto& variable : gameVariables_)
        if (variable.name == name) return variable.value;
    return 0;
}

// Multiplies the volumes of the cue's categories: 0.5 and 0.8 give 0.4, and one muted category
// gives 0. Ids without a registered category are skipped, and a cue without categories plays at 1.
float SoundKit::volumeOf(const Cue& cue) const {
    float volume = 1;
    for (int id : cue.categories) {
        const Category* category = this->category(id);
        if (!category) continue;
        volume *= category->muted ? 0.0f : category->volume;
    }
    return volume;
}

// Finished, stopped, dropped and unknown ids all give Removed. The record tells how a playback
// ended.
PlaybackStatus SoundKit::status(unsigned playback) const {
    for (const auto& p : playing_)
        if (p.id == playback) return PlaybackStatus::Playing;
    return PlaybackStatus::Removed;
}

void SoundKit::stopPlayback(unsigned playback) {
    // Returns right after the removal, since the erase shifts the entries this loop is walking
    // over.
    for (size_t i = 0; i < playing_.size(); ++i)
        if (playing_[i].id == playback) return endPlayback(i, PlaybackRecord::End::Stopped);
}

float SoundKit::playbackVolume(unsigned playback) const {
    for (const auto& p : playing_)
        if (p.id == playback) return volumeOf(*p.cue);
    return 0;
}

int SoundKit::playingCount() const { return static_cast<int>(playing_.size()); }

void SoundKit::execute() { execute(1.0 / config_.serverFrequency); }

void SoundKit::execute(double seconds) {
    if (!started_ || seconds <= 0) return;
    // The clock also runs while output is paused, but `elapsed` does not. Record times therefore
    // include pauses, and a paused cue keeps its remaining length.
    clock_ += seconds;
    if (outputPaused_) return;
    for (size_t i = playing_.size(); i-- > 0;) {
        Playback& p = playing_[i];
        p.elapsed += seconds;
        // The small margin absorbs rounding: ten additions of 0.1 in double arithmetic give
        // slightly less than 1, and a cue of length 1 should still end on the tenth step.
        if (!p.cue->loop && p.elapsed + 1e-9 >= p.cue->length) endPlayback(i, PlaybackRecord::End::Finished);
    }
}

const PlaybackRecord* SoundKit::record(unsigned playback) const {
    for (const auto& r : records_)
        if (r.id == playback) return &r;
    return nullptr;
}

void SoundKit::clearRecords() {
    records_.clear();
    bankOperations_.clear();
    // The old indexes would soon point at records of newer playbacks. SIZE_MAX fails the bounds
    // check in `endPlayback`, so these playbacks end without writing to a record.
    for (auto& p : playing_) p.record = SIZE_MAX;
}

unsigned SoundKit::registerPlayer() { return nextPlayer_++; }

void SoundKit::unregisterPlayer(unsigned player) { stopPlayerPlaybacks(player); }

// Returns 0 only if the kit is stopped or the sheet or cue is not found. A cue that gets no voice
// still receives an id and a record marked as dropped.
unsigned SoundKit::startPlayback(unsigned player, unsigned sheetSerial, int cueId, int priority,
                                 const std::vector<ControlValue>& controls) {
    if (!started_) return 0;
    const CueSheet* sheet = cueSheet(sheetSerial);
    const Cue* cue = sheet ? sheet->cueById(cueId) : nullptr;
    if (!cue) return 0;
    unsigned id = nextPlayback_++;
    // When the counter wraps, 0 is skipped because it means that no playback was started.
    if (nextPlayback_ == 0) nextPlayback_ = 1;
    PlaybackRecord record;
    record.id = id;
    record.sheetPath = sheet->path();
    record.cueId = cue->id;
    record.cueName = cue->name;
    record.priority = priority + cue->priority;
    record.controls = controls;
    // This is the volume at the start. Later category changes reach the output through
    // `volumesChanged` but not this record.
    record.volume = volumeOf(*cue);
    record.startedAt = clock_;
    records_.push_back(record);

    // a full pool gives the voice of the weakest, oldest playback to a stronger or equal one
    if (playingCount() >= voiceCapacity()) {
        size_t weakest = SIZE_MAX;
        // The strict comparison keeps the first of equal priorities, which is the oldest because
        // the list is in starting order. With 5, 2, 2 playing in a full pool, a new cue of 2
        // replaces the first 2, and a new cue of 1 is dropped.
        for (size_t i = 0; i < playing_.size(); ++i)
            if (weakest == SIZE_MAX || playing_[i].priority < playing_[weakest].priority) weakest = i;
        // SIZE_MAX remains when nothing is playing, which here means a capacity of 0. Cues are
        // thus dropped until a voice pool is allocated.
        if (weakest == SIZE_MAX || playing_[weakest].priority > record.priority) {
            records_.back().end = PlaybackRecord::End::Dropped;
            records_.back().stoppedAt = clock_;
            return id;
        }
        endPlayback(weakest, PlaybackRecord::End::Stolen);
    }
    // Stealing a voice removes from `playing_` only, so the last record is still the one added
    // above.
    playing_.push_back({id, player, sheetSerial, cue, record.priority, 0, records_.size() - 1});
    // The WAV is an extra: without one, or with the output closed, the playback still holds a
    // voice and runs its length.
    if (!cue->wav.empty() && engine::FileSystem::isSafeRelativePath(cue->wav) && WavOutput::shared().isOpen())
        WavOutput::shared().start(id, sheet->directory() + cue->wav, record.volume, cue->loop);
    engine::logf(engine::LogLevel::Debug, "audio", "cue {} ({}) of {}", cue->id, cue->name, sheet->path());
    return id;
}

void SoundKit::stopPlayerPlaybacks(unsigned player) {
    for (size_t i = playing_.size(); i-- > 0;)
        if (playing_[i].player == player) endPlayback(i, PlaybackRecord::End::Stopped);
}

// The record and the WAV output must be dealt with before the erase, since `p` refers to the entry
// being removed. Removal shifts later entries down by one, so callers loop backwards or stop after
// one call.
void SoundKit::endPlayback(size_t index, PlaybackRecord::End end) {
    const Playback& p = playing_[index];
    if (p.record < records_.size()) {
        records_[p.record].end = end;
        records_[p.record].stoppedAt = clock_;
    }
    WavOutput::shared().stop(p.id);
    playing_.erase(playing_.begin() + static_cast<std::ptrdiff_t>(index));
}

void SoundKit::pauseOutput() {
    outputPaused_ = true;
    WavOutput::shared().setPaused(true);
}

void SoundKit::resumeOutput() {
    outputPaused_ = false;
    WavOutput::shared().setPaused(false);
}

// Volumes are worked out afresh for each playback, because a cue can belong to several categories
// and the changed one is only a factor.
void SoundKit::volumesChanged() {
    for (const auto& p : playing_) WavOutput::shared().setVolume(p.id, volumeOf(*p.cue));
}

}  // namespace audio
