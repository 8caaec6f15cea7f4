/*
 * Drives the shared sound kit through one player and a map of loaded cue sheets keyed by type.
 * Starting up first decides between package and downloaded files, then starts the kit, sets the
 * key if there is one, and registers the settings file; sheets are loaded later, on request.
 * Playing looks up a loaded sheet, selects a cue on the shared player and starts it, and the
 * returned playback id serves to stop or query that sound. Shutting down undoes the steps and
 * leaves the object ready to be initialized again.
 */
#include "core/Sound.h"

#include <cstdlib>

#include "audio/CuePlayer.h"
#include "audio/CueSheet.h"
#include "audio/SoundKit.h"
#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/UserDefaults.h"
#include "lib/StrUtils.h"

namespace {

// A function static rather than a member, because setVolumeSource is static and can run before any
// Sound exists. It holds an empty function until a source is set.
Sound::VolumeSource& volumeSource() {
    static Sound::VolumeSource source;
    return source;
}

audio::SoundKit& kit() { return audio::SoundKit::shared(); }

}  // namespace

// Paths are relative to a sound root. fileCheck wants each file named here, so a new row makes a
// downloaded set without that file count as incomplete.
const std::vector<Sound::AcbPathInfo> Sound::kAcbFilePath = {
    {kBgmMain, "bgmMain", "sound/bgm/bgmMain.acb", "sound/bgm/bgmMain.awb"},
    {kBgmBattle, "bgmBattle", "sound/bgm/bgmBattle.acb", "sound/bgm/bgmBattle.awb"},
    {kBgmStory, "bgmStory", "sound/bgm/bgmStory.acb", "sound/bgm/bgmStory.awb"},
    {kBgmOther, "bgmOther", "sound/bgm/bgmOther.acb", "sound/bgm/bgmOther.awb"},
    {kSeMain, "seMain", "sound/se/seMain.acb", ""},
    {kSeBattle, "seBattle", "sound/se/seBattle.acb", ""},
    {kSeStory, "seStory", "sound/se/seStory.acb", ""},
    {kSeEffect, "seEffect", "sound/se/seEffect.acb", ""},
    {kJinBattle, "jinBattle", "sound/jingle/jinBattle.acb", "sound/jingle/jinBattle.awb"},
    {kJinMain, "jinMain", "sound/jingle/jinMain.acb", "sound/jingle/jinMain.awb"},
    {kVoiceBattle, "voiceBattle", "sound/voice/voiceBattle.acb", ""},
    {kVoiceEvent, "voiceEvent", "sound/voice/voiceEvent.acb", ""},
    {kVoiceStory, "voiceStory", "sound/voice/voiceStory.acb", ""},
    {kVoiceTitle, "voiceTitle", "sound/voice/voiceTitle.acb", ""},
    {kAmbientBgm, "ambientBgm", "sound/ambient/ambientBgm.acb", "sound/ambient/ambientBgm.awb"},
    {kAmbientSe, "ambientSe", "sound/ambient/ambientSe.acb", ""},
};

Sound::Sound() { init(); }

// Does nothing more if exit() has already been called.
Sound::~Sound() { exit(); }

void Sound::init() {
    if (initialized_) return;
    // Must come before loadAcfFile below, whose path resolution reads this flag.
    usePackagePaths_ = !fileCheck();
    initImpl();

    uint64_t key = bankKey();
    if (key != 0) {
        kit().setDecryptionKey(key);
        // Remembered so that exit() resets the key only when it was set here.
        decrypter_ = true;
    }
    voicePool_ = kit().allocateVoicePool(12, 2, 88200, true);
    loadAcfFile(kAcfFilePath, nullptr);
    player_ = std::make_unique<audio::CuePlayer>();
    initialized_ = true;
}

void Sound::initImpl() {
    if (initialized_) return;
    initialized_ = true;
    // kit errors are reported in the kit's log and go no further
    kit().setErrorHandler(nullptr);
    audio::KitConfig config;
    config.serverFrequency = 30;
    config.outputChannels = 2;
    config.samplingRate = 44100;
    config.bufferingMilliseconds = 200;
    // The kit is shared; one that is already running keeps the configuration it was started with.
    if (!kit().isStarted()) kit().start(config);
}

void Sound::exit() {
    if (!initialized_) return;
    // Playback ends before the voice pool and the sheets it draws on are released.
    if (player_) player_->stop();
    kit().freeVoicePool(voicePool_);
    voicePool_ = 0;
    if (decrypter_) {
        kit().setDecryptionKey(0);
        decrypter_ = false;
    }
    kit().lock();
    releaseAll();
    kit().unregisterSettingsFile();
    kit().unlock();
    // The player is destroyed while the kit is still up; exitImpl shuts the kit down next.
    player_.reset();
    exitImpl();
    initialized_ = false;
}

void Sound::exitImpl() { kit().shutdown(); }

// Takes no lock itself: exit() and reload() call it with the kit's lock held, together with
// unregistering the settings file.
void Sound::releaseAll() {
    for (auto& [type, info] : acbInfo_) {
        if (info.handle) kit().releaseCueSheet(info.handle);
        info.handle = nullptr;
    }
    acbInfo_.clear();
}

void Sound::reload() {
    if (player_) player_->stop();
    std::vector<int> types;
    // The types are noted first because releaseAll empties the map. They are loaded again at the
    // end, after the package-or-download choice has been made anew.
    for (const auto& [type, info] : acbInfo_) types.push_back(type);
    kit().lock();
    releaseAll();
    kit().unregisterSettingsFile();
    kit().unlock();
    usePackagePaths_ = !fileCheck();
    loadAcfFile(kAcfFilePath, nullptr);
    for (int type : types) loadAcbFile(type, nullptr);
}

void Sound::update() { kit().execute(); }

void Sound::pauseImpl() {
    kit().pauseOutput();
    paused_ = true;
}

void Sound::restartImpl() {
    kit().resumeOutput();
    paused_ = false;
}

// Zero means no key, and init() then leaves decryption unset. Without a text value the entry is
// read as an integer.
uint64_t Sound::bankKey() {
    auto& settings = engine::Settings::shared();
    std::string text = settings.string(kBankKeySetting);
    if (text.empty()) return static_cast<uint64_t>(settings.integer(kBankKeySetting));
    char* end = nullptr;
    uint64_t key = std::strtoull(text.c_str(), &end, 16);
    // The whole text must be consumed: "1F" gives 31, while "1G" stops at the G and is refused
    // rather than cut to 1.
    if (!end || *end != '\0') {
        engine::Log::warning("sound", std::string("the setting ") + kBankKeySetting + " is not hexadecimal");
        return 0;
    }
    return key;
}

bool Sound::fileCheck() const {
    auto& files = engine::FileSystem::shared();
    // The package's own copy: our file lookup always tries the package root last, so the copy
    // the package holds is named directly rather than by emptying the search paths.
    std::string packaged;
    const std::string assets = files.assetsPath();
    if (!assets.empty() && files.fileExists(assets + kAcfFilePath)) packaged = assets + kAcfFilePath;
    const std::string found = files.fullPath(kAcfFilePath);
    // Finding nothing, or only the package's own settings file, means there is no downloaded set
    // to use.
    if (found.empty() || found == packaged) return false;
    // Cutting the relative path off leaves the set's root: "/dl/sound/22_sound.acf" gives "/dl/",
    // to which each row's path is then added.
    const std::string base = qfn::StrUtils::replaceAll(found, kAcfFilePath, "");
    for (const auto& row : kAcbFilePath) {
        // One missing file rejects the whole set, so sheets from the package and from a download
        // are not mixed.
        if (!files.fileExists(base + row.acbPath)) return false;
        if (!row.awbPath.empty() && !files.fileExists(base + row.awbPath)) return false;
    }
    return true;
}

void Sound::adx2FilePath(const std::string& path, std::string& out, const audio::FileBinder* binder) const {
    // `out` stays as it was, so a sheet without a stream file keeps the empty string its caller
    // passed in.
    if (path.empty()) return;
    if (binder || usePackagePaths_) {
        out = path;
        return;
    }
    out = engine::FileSystem::shared().fullPath(path);
}

void Sound::loadAcfFile(const std::string& path, const audio::FileBinder* binder) {
    std::string resolved;
    adx2FilePath(path, resolved, binder);
    kit().lock();
    kit().registerSettingsFile(resolved, binder);
    kit().unlock();
}

void Sound::loadAcfFileById(int id, const audio::FileBinder* binder) {
    kit().lock();
    kit().registerSettingsFileById(static_cast<unsigned>(id), binder);
    kit().unlock();
}

// The pointer refers into the constant table and stays valid; a type without a row, such as kNone,
// gives null.
const Sound::AcbPathInfo* Sound::rowOf(int type) const {
    for (const auto& row : kAcbFilePath)
        if (row.type == type) return &row;
    return nullptr;
}

void Sound::loadAcbFile(int type, const audio::FileBinder* binder) {
    const AcbPathInfo* row = rowOf(type);
    if (!row || row->acbPath.empty()) return;
    loadAcbFile(type, row->acbPath, row->awbPath, binder);
}

void Sound::loadAcbFile(int type, const std::string& acbPath, const std::string& awbPath,
                        const audio::FileBinder* binder) {
    AcbInfo& info = acbInfo_[type];
    // Compares the path as requested, not as resolved, so asking again for the sheet this type
    // already has costs nothing. Another path replaces the old sheet.
    if (info.acbPath == acbPath) return;
    if (info.handle) removeAcbFile(type);
    // Looked up again because removeAcbFile erases the entry, which leaves `info` dangling.
    AcbInfo& entry = acbInfo_[type];
    // Also clears the id of an earlier load by id, so that loadAcbFileById cannot mistake this
    // sheet for it.
    entry = AcbInfo{};
    std::string acb, awb;
    adx2FilePath(acbPath, acb, binder);
    adx2FilePath(awbPath, awb, binder);
    kit().lock();
    entry.handle = kit().loadCueSheet(acb, awbPath.empty() ? std::string() : awb, binder);
    kit().unlock();
    entry.acbPath = acbPath;
}

void Sound::loadAcbFileById(int type, uint16_t acbId, uint16_t awbId, const audio::FileBinder* binder) {
    AcbInfo& info = acbInfo_[type];
    // The handle is tested as well because a fresh entry has id 0, which would otherwise match a
    // request for id 0.
    if (info.handle && info.acbId == acbId) return;
    if (info.handle) removeAcbFile(type);
    AcbInfo& entry = acbInfo_[type];
    // Clears the path of an earlier load by path, so a later request for that path loads it again.
    entry = AcbInfo{};
    kit().lock();
    entry.handle = kit().loadCueSheetById(acbId, awbId, binder);
    kit().unlock();
    entry.acbId = acbId;
}

// Takes the kit's lock itself and drops the entry along with the sheet, so pointers from acbInfo()
// to this type end here. A type with no loaded sheet is left alone.
void Sound::removeAcbFile(int type) {
    auto it = acbInfo_.find(type);
    if (it == acbInfo_.end() || !it->second.handle) return;
    kit().lock();
    kit().releaseCueSheet(it->second.handle);
    kit().unlock();
    acbInfo_.erase(it);
}

// An unknown sheet name gives a default row: type kNone and empty paths.
Sound::AcbPathInfo Sound::getAcbPathInfoFromCueSheet(const std::string& cueSheet) {
    // The index is filled on the first call and never rebuilt, which works because the table is
    // constant.
    if (cueSheetIndex_.empty())
        for (size_t i = 0; i < kAcbFilePath.size(); ++i) cueSheetIndex_[kAcbFilePath[i].cueSheet] = i;
    auto it = cueSheetIndex_.find(cueSheet);
    if (it == cueSheetIndex_.end()) return AcbPathInfo{};
    return kAcbFilePath[it->second];
}

unsigned Sound::play(int type, int cueId, int priority, const AisacList& aisac) {
    if (!initialized_ || !player_) return 0;
    // an attempt on an unloaded sheet leaves no entry behind, so that a reload does not load it
    auto it = acbInfo_.find(type);
    if (it == acbInfo_.end() || !it->second.handle) return 0;
    // One player serves every type, so the cue is selected anew before each start.
    player_->selectCue(it->second.handle, cueId);
    return startPlayer(priority, aisac);
}

unsigned Sound::play(int type, const std::string& cueName, int priority, const AisacList& aisac) {
    if (!initialized_ || !player_) return 0;
    auto it = acbInfo_.find(type);
    if (it == acbInfo_.end() || !it->second.handle) return 0;
    player_->selectCue(it->second.handle, cueName);
    return startPlayer(priority, aisac);
}

// Expects the cue to be selected already, as both play() forms do. Priority and controls are set
// before the start so that they apply to the playback whose id is returned.
unsigned Sound::startPlayer(int priority, const AisacList& aisac) {
    if (!player_) return 0;
    player_->setPriority(priority);
    for (const auto& control : aisac) player_->setControl(control.name, control.value);
    return player_->start();
}

void Sound::stop(unsigned playbackId) { kit().stopPlayback(playbackId); }

void Sound::stopAll() {
    if (player_) player_->stop();
}

bool Sound::isPlaying(unsigned playbackId) const {
    return kit().status(playbackId) == audio::PlaybackStatus::Playing;
}

// Gives -1 when the type has no loaded sheet.
int Sound::getCuePriorityById(int type, int cueId) const {
    const AcbInfo* info = acbInfo(type);
    return info && info->handle ? info->handle->priorityOf(cueId) : -1;
}

void Sound::getCuePriorityByName(int, const std::string&) const {}

void Sound::setCategoryVolume(int categoryId, float volume) { kit().setCategoryVolume(categoryId, volume); }

void Sound::setCategoryVolume(const std::string& categoryName, float volume) {
    kit().setCategoryVolume(categoryName, volume);
}

void Sound::setCategoryMute(int categoryId, bool mute) { kit().setCategoryMute(categoryId, mute); }

void Sound::setCategoryMute(const std::string& categoryName, bool mute) {
    kit().setCategoryMute(categoryName, mute);
}

// Levels reach the kit only when this runs; neither init() nor setVolumeSource calls it, so call
// it after either one or after a level changes.
void Sound::setVolumeWithUserSetting() {
    const VolumeSource& source = volumeSource();
    const VolumeLevels levels = source ? source() : savedVolumeLevels();
    // Levels of 0 to 10 become volumes of 0.0 to 1.0, so the default 7 gives 0.7.
    const float music = static_cast<float>(levels.music) / 10.0f;
    const float sound = static_cast<float>(levels.sound) / 10.0f;
    const float voice = static_cast<float>(levels.voice) / 10.0f;
    // Music drives categories 0 and 5, sound 1 and 3, and voice 2, 4 and 6; both categories of a
    // pair, and all three for voice, must be set together to stay at one level.
    setCategoryVolume(0, music);
    setCategoryVolume(5, music);
    setCategoryVolume(1, sound);
    setCategoryVolume(3, sound);
    setCategoryVolume(2, voice);
    setCategoryVolume(4, voice);
    setCategoryVolume(6, voice);
}

void Sound::setVolumeSource(VolumeSource source) { volumeSource() = std::move(source); }

Sound::VolumeLevels Sound::savedVolumeLevels() {
    auto& defaults = engine::UserDefaults::shared();
    VolumeLevels levels;
    levels.music = defaults.intFor(kMusicVolumeKey, kDefaultVolumeLevel);
    levels.sound = defaults.intFor(kSoundVolumeKey, kDefaultVolumeLevel);
    levels.voice = defaults.intFor(kVoiceVolumeKey, kDefaultVolumeLevel);
    return levels;
}

void Sound::setGameValue(int id, float value) { kit().setGameValue(id, value); }

void Sound::setGameValue(const std::string& name, float value) { kit().setGameValue(name, value); }

float Sound::getGameValue(int id) const { return kit().gameValue(id); }

float Sound::getGameValue(const std::string& name) const { return kit().gameValue(name); }

void Sound::getNumUsedVirtualVoices() const { (void)kit().playingCount(); }

void Sound::getNumUsedSequences() const { (void)kit().playingCount(); }

void Sound::getNumUsedVoices() const { (void)kit().voiceCapacity(); }

void Sound::setMonitoringVoiceStopCallback(unsigned) {}

// An entry can exist with a null handle, so callers test the handle as well as the pointer. The
// pointer refers into the map and must not be kept across a removal or reload.
const Sound::AcbInfo* Sound::acbInfo(int type) const {
    auto it = acbInfo_.find(type);
    return it == acbInfo_.end() ? nullptr : &it->second;
}
