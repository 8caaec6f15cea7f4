#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "lib/BaseSingle.h"

namespace audio {
class CuePlayer;
class CueSheet;
class FileBinder;
}  // namespace audio

// All of the game's cue-sheet sound: the settings file, the sixteen cue sheets, the one shared
// player and the categories that carry the player's volumes. It picks package or downloaded
// sound files, loads and releases sheets under the kit's lock, and pumps the kit every frame.
// Main thread only.
class Sound : public BaseSingle<Sound> {
public:
    enum SoundType : int {
        kNone = 0,
        kBgmMain = 1,
        kBgmBattle = 2,
        kBgmStory = 3,
        kBgmOther = 4,
        kSeMain = 5,
        kSeBattle = 6,
        kSeStory = 7,
        kSeEffect = 8,
        kJinBattle = 9,
        kJinMain = 10,
        kVoiceBattle = 11,
        kVoiceEvent = 12,
        kVoiceStory = 13,
        kVoiceTitle = 14,
        kAmbientBgm = 15,
        kAmbientSe = 16,
    };

    struct AcbPathInfo {
        SoundType type = kNone;
        std::string cueSheet;
        std::string acbPath;
        std::string awbPath;  // "" when the sheet has no stream file
    };
    struct AcbInfo {
        std::string acbPath;
        uint16_t acbId = 0;
        audio::CueSheet* handle = nullptr;
    };
    struct AisacInfo {
        std::string name;
        float value = 0;
    };
    using AisacList = std::vector<AisacInfo>;

    // The three volume levels (0 to 10) that drive the categories.
    struct VolumeLevels {
        int music = kDefaultVolumeLevel;
        int sound = kDefaultVolumeLevel;
        int voice = kDefaultVolumeLevel;
    };
    using VolumeSource = std::function<VolumeLevels()>;

    static const std::vector<AcbPathInfo> kAcbFilePath;
    static constexpr const char* kAcfFilePath = "sound/22_sound.acf";
    static constexpr int kDefaultVolumeLevel = 7;
    // The user-defaults keys the levels are saved under on this device.
    static constexpr const char* kMusicVolumeKey = "setting.volume.bgm";
    static constexpr const char* kSoundVolumeKey = "setting.volume.se";
    static constexpr const char* kVoiceVolumeKey = "setting.volume.voice";
    // The settings entry holding the sound banks' decryption key (hexadecimal text).
    static constexpr const char* kBankKeySetting = "sound.bankKey";

    // creation
    Sound();
    ~Sound() override;
    void init();
    void initImpl();
    void exit();
    void exitImpl();
    void reload();

    // the frame and the application's background
    void update();
    void pauseImpl();
    void restartImpl();

    // loading
    void loadAcfFile(const std::string& path, const audio::FileBinder* binder);
    void loadAcfFileById(int id, const audio::FileBinder* binder);
    void loadAcbFile(int type, const audio::FileBinder* binder);
    void loadAcbFile(int type, const std::string& acbPath, const std::string& awbPath,
                     const audio::FileBinder* binder);
    void loadAcbFileById(int type, uint16_t acbId, uint16_t awbId, const audio::FileBinder* binder);
    void removeAcbFile(int type);
    AcbPathInfo getAcbPathInfoFromCueSheet(const std::string& cueSheet);

    // playing: 0 means nothing was started
    unsigned play(int type, int cueId, int priority, const AisacList& aisac);
    unsigned play(int type, const std::string& cueName, int priority, const AisacList& aisac);
    unsigned startPlayer(int priority, const AisacList& aisac);
    void stop(unsigned playbackId);
    void stopAll();
    bool isPlaying(unsigned playbackId) const;
    int getCuePriorityById(int type, int cueId) const;
    void getCuePriorityByName(int type, const std::string& cueName) const;

    // categories and game variables
    void setCategoryVolume(int categoryId, float volume);
    void setCategoryVolume(const std::string& categoryName, float volume);
    void setCategoryMute(int categoryId, bool mute);
    void setCategoryMute(const std::string& categoryName, bool mute);
    void setVolumeWithUserSetting();
    void setGameValue(int id, float value);
    void setGameValue(const std::string& name, float value);
    float getGameValue(int id) const;
    float getGameValue(const std::string& name) const;

    // The levels come from the user-defaults store until the settings table installs its own
    // source; an empty source restores the store.
    static void setVolumeSource(VolumeSource source);
    static VolumeLevels savedVolumeLevels();

    // diagnostics (no effect on play)
    void getNumUsedVirtualVoices() const;
    void getNumUsedSequences() const;
    void getNumUsedVoices() const;
    void setMonitoringVoiceStopCallback(unsigned playbackId);

    // state
    bool isInitialized() const { return initialized_; }
    bool isPaused() const { return paused_; }
    bool usesPackagePaths() const { return usePackagePaths_; }
    // The entry of a loaded sheet, null when the type has none.
    const AcbInfo* acbInfo(int type) const;

    // True when a complete downloaded sound set shadows the package's.
    bool fileCheck() const;
    // The path handed to the kit: as it is for the package or a binder, else the full path.
    void adx2FilePath(const std::string& path, std::string& out, const audio::FileBinder* binder) const;

private:
    static uint64_t bankKey();
    const AcbPathInfo* rowOf(int type) const;
    void releaseAll();

    int voicePool_ = 0;
    std::map<int, AcbInfo> acbInfo_;
    std::unique_ptr<audio::CuePlayer> player_;
    bool decrypter_ = false;
    bool initialized_ = false;
    bool paused_ = false;
    std::map<std::string, size_t> cueSheetIndex_;
    bool usePackagePaths_ = true;
};
