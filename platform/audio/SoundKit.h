#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "audio/CueSheet.h"

namespace audio {

class FileBinder;

// How the kit runs: how often its pump runs per second (each `execute` advances its clock by
// one period) and the output format.
struct KitConfig {
    double serverFrequency = 30;
    int outputChannels = 2;
    int samplingRate = 44100;
    int bufferingMilliseconds = 50;
};

enum class PlaybackStatus { Playing, Removed };

// A named control value that shapes a playback (recorded with it).
struct ControlValue {
    std::string name;
    float value = 0;
};

// What one start of a player did. `volume` is the playback's volume when it started (the product
// of its categories' volumes, 0 for a muted one).
struct PlaybackRecord {
    enum class End { None, Finished, Stopped, Stolen, Dropped };
    unsigned id = 0;
    std::string sheetPath;
    int cueId = 0;
    std::string cueName;
    int priority = 0;
    std::vector<ControlValue> controls;
    float volume = 1;
    double startedAt = 0;
    double stoppedAt = -1;
    End end = End::None;
};

// Loading and releasing of the settings file and the cue sheets, with the path the kit was given
// and whether the kit was locked at the time.
struct BankOperation {
    enum class Kind { RegisterSettings, UnregisterSettings, LoadSheet, ReleaseSheet };
    Kind kind = Kind::LoadSheet;
    std::string path;
    std::string streamPath;
    bool underLock = false;
    bool succeeded = false;
};

struct Category {
    int id = 0;
    std::string name;
    float volume = 1;
    bool muted = false;
};

// The cue-sheet sound kit. One settings file declares the categories (with their volumes) and
// the game variables:
//   {"categories": [{"id": 0, "name": "BGM", "volume": 1.0}],
//    "gameVariables": [{"id": 0, "name": "Speed", "value": 0}]}
// Cue sheets are loaded by path; players start their cues and every start is recorded. A
// playback plays while the kit's clock, advanced by `execute`, has not yet passed its cue's
// length; it is heard only when the WAV output is open and the cue names a WAV file beside its
// sheet. Relative file names are read from the package's assets (or from a binder's folder),
// absolute ones as they stand. Main thread only; the lock marks the stretches in which banks
// change, as the game brackets them.
class SoundKit {
public:
    using ErrorHandler = std::function<void(const std::string& message)>;

    static SoundKit& shared();

    // creation
    // False when already started. Starting clears what an earlier run recorded.
    bool start(const KitConfig& config = {});
    // Stops every playback, frees the voices, releases every sheet and the settings file.
    void shutdown();
    bool isStarted() const { return started_; }
    const KitConfig& config() const { return config_; }
    // Receives every error message (the log gets them too).
    void setErrorHandler(ErrorHandler handler) { errorHandler_ = std::move(handler); }

    // locking (nests)
    void lock();
    void unlock();
    bool isLocked() const { return lockDepth_ > 0; }

    // The key that encrypted sheets are read with; 0 removes it.
    void setDecryptionKey(uint64_t key) { decryptionKey_ = key; }
    bool hasDecryptionKey() const { return decryptionKey_ != 0; }
    uint64_t decryptionKey() const { return decryptionKey_; }

    // voices: a pool id (0 when the kit is not started or the pool is empty)
    int allocateVoicePool(int voices, int maxChannels, int maxSamplingRate, bool streaming);
    void freeVoicePool(int pool);
    int voiceCapacity() const;

    // the settings file
    bool registerSettingsFile(const std::string& path, const FileBinder* binder = nullptr);
    // By id inside a binder's folder, whose files are named "<id>.acf".
    bool registerSettingsFileById(unsigned id, const FileBinder* binder);
    void unregisterSettingsFile();
    bool hasSettingsFile() const { return !settingsPath_.empty(); }
    const std::string& settingsPath() const { return settingsPath_; }

    // cue sheets: the kit owns them; null when the file is missing or rejected. The stream file
    // is optional: when it is named but absent, the sheet still loads without it.
    CueSheet* loadCueSheet(const std::string& path, const std::string& streamPath = "",
                           const FileBinder* binder = nullptr);
    // By ids inside a binder's folder, whose files are named "<id>.acb" and "<id>.awb".
    CueSheet* loadCueSheetById(unsigned sheetId, unsigned streamId, const FileBinder* binder);
    // Stops the sheet's playbacks and frees it.
    void releaseCueSheet(CueSheet* sheet);
    void releaseAllCueSheets();
    const CueSheet* cueSheet(unsigned serial) const;
    size_t cueSheetCount() const { return sheets_.size(); }

    // categories, by id or by name; false when the settings file declares no such category
    bool setCategoryVolume(int id, float volume);
    bool setCategoryVolume(const std::string& name, float volume);
    bool setCategoryMute(int id, bool muted);
    bool setCategoryMute(const std::string& name, bool muted);
    const Category* category(int id) const;
    const Category* category(const std::string& name) const;

    // game variables; an unknown one reads 0 and is not written
    bool setGameValue(int id, float value);
    bool setGameValue(const std::string& name, float value);
    float gameValue(int id) const;
    float gameValue(const std::string& name) const;

    // playbacks
    PlaybackStatus status(unsigned playback) const;
    void stopPlayback(unsigned playback);
    // The volume a playback plays at now (0 when it is not playing).
    float playbackVolume(unsigned playback) const;
    int playingCount() const;

    // output
    void pauseOutput();
    void resumeOutput();
    bool isOutputPaused() const { return outputPaused_; }

    // the pump: one server period, or the given seconds. While the output is paused the clock
    // goes on but no playback advances.
    void execute();
    void execute(double seconds);
    double clock() const { return clock_; }

    // records, oldest first
    const std::vector<PlaybackRecord>& records() const { return records_; }
    const PlaybackRecord* record(unsigned playback) const;
    const std::vector<BankOperation>& bankOperations() const { return bankOperations_; }
    void clearRecords();

private:
    friend class CuePlayer;
    struct Playback {
        unsigned id = 0;
        unsigned player = 0;
        unsigned sheet = 0;
        const Cue* cue = nullptr;
        int priority = 0;
        double elapsed = 0;
        size_t record = 0;
    };

    SoundKit() = default;
    unsigned registerPlayer();
    void unregisterPlayer(unsigned player);
    unsigned startPlayback(unsigned player, unsigned sheet, int cueId, int priority,
                           const std::vector<ControlValue>& controls);
    void stopPlayerPlaybacks(unsigned player);
    void endPlayback(size_t index, PlaybackRecord::End end);
    float volumeOf(const Cue& cue) const;
    void volumesChanged();
    bool readFile(const std::string& path, const FileBinder* binder, std::string& text,
                  std::string& resolved) const;
    void fail(const std::string& message) const;
    Category* findCategory(int id);
    Category* findCategory(const std::string& name);

    bool started_ = false;
    KitConfig config_;
    ErrorHandler errorHandler_;
    int lockDepth_ = 0;
    uint64_t decryptionKey_ = 0;
    std::map<int, int> voicePools_;
    int nextPool_ = 1;
    std::string settingsPath_;
    std::vector<Category> categories_;
    struct GameVariable {
        int id = 0;
        std::string name;
        float value = 0;
    };
    std::vector<GameVariable> gameVariables_;
    std::map<unsigned, std::unique_ptr<CueSheet>> sheets_;
    unsigned nextSheet_ = 1;
    unsigned nextPlayer_ = 1;
    std::vector<Playback> playing_;
    unsigned nextPlayback_ = 1;
    bool outputPaused_ = false;
    double clock_ = 0;
    std::vector<PlaybackRecord> records_;
    std::vector<BankOperation> bankOperations_;
};

}  // namespace audio
