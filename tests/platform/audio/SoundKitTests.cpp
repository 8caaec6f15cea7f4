/*
 * Drives the shared SoundKit with a small package of settings and cue sheets written to a
 * temporary folder. The usual path is to load a sheet, select one of its cues on a CuePlayer,
 * start it and ask the kit about the returned playback id. Time moves only when a test calls
 * execute(), so the moment a playback ends can be checked exactly. Live status and the lasting
 * record are separate: a playback that reads Removed still has a record saying how it ended.
 * Settings, voice pools and sheets belong to a started kit, so they are set up after start() and
 * go at shutdown().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/CuePlayer.h"
#include "audio/CueSheet.h"
#include "audio/FileBinder.h"
#include "audio/SoundKit.h"
#include "engine/FileSystem.h"
#include "support/TempPaths.h"

namespace {

using audio::BankOperation;
using audio::CuePlayer;
using audio::PlaybackRecord;
using audio::PlaybackStatus;
using audio::SoundKit;

// BGM gives no volume and counts as 1, while SE starts at 0.5. A cue's volume is the product over
// its categories, so these numbers decide the volumes expected below.
constexpr const char* kSettings =
    R"({"categories": [{"id": 0, "name": "BGM"}, {"id": 1, "name": "SE", "volume": 0.5}],
        "gameVariables": [{"id": 3, "name": "Speed", "value": 0.25}]})";
// The category may be a single number or a list, and both forms appear here. Only "tap" has a
// priority; "theme" counts as 0. "boom" lies in both categories, which lets one playback show how
// their volumes combine.
constexpr const char* kSheet =
    R"({"cues": [{"id": 1, "name": "tap", "length": 0.5, "category": 1, "priority": 2},
                 {"id": 2, "name": "theme", "length": 10, "loop": true, "category": [0]},
                 {"id": 3, "name": "boom", "length": 1.0, "category": [0, 1]}]})";

// A package of our own under a temporary folder; the kit started with it and shut down after.
class SoundKitTest : public ::testing::Test {
protected:
    // The old assets path is saved before it is replaced, and the new one is in place before the
    // settings are registered, because "sound/test.acf" is resolved against it.
    void SetUp() override {
        oldAssets_ = engine::FileSystem::shared().assetsPath();
        assets_ = paths_.root() + "assets/";
        paths_.writeFile("assets/sound/test.acf", kSettings);
        paths_.writeFile("assets/sound/se.acb", kSheet);
        engine::FileSystem::shared().setAssetsPath(assets_);
        ASSERT_TRUE(kit().start());
        kit().setErrorHandler([this](const std::string& message) { errors_.push_back(message); });
        kit().allocateVoicePool(8, 2, 44100, false);
        ASSERT_TRUE(kit().registerSettingsFile("sound/test.acf"));
    }
    void TearDown() override {
        // The handler captures this fixture, while the shared kit lives on. It is cleared first,
        // so that no later error reaches a destroyed errors_.
        kit().setErrorHandler(nullptr);
        kit().shutdown();
        engine::FileSystem::shared().setAssetsPath(oldAssets_);
    }
    SoundKit& kit() { return SoundKit::shared(); }
    audio::CueSheet* loadSheet() { return kit().loadCueSheet("sound/se.acb"); }

    support::TempPaths paths_;
    std::string assets_;
    std::string oldAssets_;
    std::vector<std::string> errors_;
};

TEST_F(SoundKitTest, SheetsLoadFromThePackageOrAnAbsolutePathAndAreReleased) {
    // The lock is held around this load alone, so that the recorded operations can show one load
    // under the lock and one outside it.
    kit().lock();
    audio::CueSheet* sheet = loadSheet();
    kit().unlock();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->cues().size(), 3u);
    EXPECT_EQ(sheet->cueByName("theme")->id, 2);
    EXPECT_EQ(sheet->priorityOf(1), 2);
    EXPECT_EQ(sheet->priorityOf(9), -1);

    // An absolute path is taken as it stands instead of being looked up in the package. It leads
    // to the same file as before, yet a second sheet is made, hence the count of 2.
    audio::CueSheet* absolute = kit().loadCueSheet(assets_ + "sound/se.acb", assets_ + "sound/se.awb");
    ASSERT_NE(absolute, nullptr);
    EXPECT_FALSE(absolute->hasStream());  // named but absent: the sheet loads without it
    EXPECT_EQ(kit().cueSheetCount(), 2u);

    const auto& ops = kit().bankOperations();
    // The settings registration from SetUp comes first, then the two loads. Allocating the voice
    // pool adds no entry.
    ASSERT_EQ(ops.size(), 3u);
    EXPECT_EQ(ops[0].kind, BankOperation::Kind::RegisterSettings);
    EXPECT_EQ(ops[1].path, "sound/se.acb");
    EXPECT_TRUE(ops[1].underLock);
    EXPECT_FALSE(ops[2].underLock);

    kit().releaseCueSheet(sheet);
    EXPECT_EQ(kit().cueSheetCount(), 1u);
    EXPECT_EQ(kit().bankOperations().back().kind, BankOperation::Kind::ReleaseSheet);
}

TEST_F(SoundKitTest, BadSheetsAreRefusedNamingTheFileAndField) {
    // Pairs a faulty sheet with the piece of text its error message must contain.
    struct Case {
        const char* text;
        const char* field;
    };
    // A duplicate id or name is blamed on the later cue, so those cases expect index 1 and not 0.
    // A wrong value and a missing one are reported under the same field name, as the two length
    // cases show.
    const std::vector<Case> cases = {
        {"not json", "not a JSON object"},
        {R"({"cue": []})", "\"cues\""},
        {R"({"cues": [{"name": "a", "length": 1}]})", "cues[0].id"},
        {R"({"cues": [{"id": 1, "length": 1}]})", "cues[0].name"},
        {R"({"cues": [{"id": 1, "name": "a"}]})", "cues[0].length"},
        {R"({"cues": [{"id": 1, "name": "a", "length": -1}]})", "cues[0].length"},
        {R"({"cues": [{"id": 1, "name": "a", "length": 1}, {"id": 1, "name": "b", "length": 1}]})",
         "cues[1].id"},
        {R"({"cues": [{"id": 1, "name": "a", "length": 1}, {"id": 2, "name": "a", "length": 1}]})",
         "cues[1].name"},
        {R"({"cues": [{"id": 1, "name": "a", "length": 1, "category": "x"}]})", "cues[0].category"},
    };
    for (const auto& c : cases) {
        // Clearing before each case lets the size check prove that one faulty sheet gives exactly
        // one message.
        errors_.clear();
        paths_.writeFile("assets/sound/bad.acb", c.text);
        EXPECT_EQ(kit().loadCueSheet("sound/bad.acb"), nullptr) << c.text;
        ASSERT_EQ(errors_.size(), 1u) << c.text;
        EXPECT_NE(errors_[0].find("sound/bad.acb"), std::string::npos) << errors_[0];
        EXPECT_NE(errors_[0].find(c.field), std::string::npos) << errors_[0];
    }
    errors_.clear();
    EXPECT_EQ(kit().loadCueSheet("sound/missing.acb"), nullptr);
    // Seen from the assets folder, this path leads back to a file that exists. It is refused for
    // climbing out of the package, not for being absent.
    EXPECT_EQ(kit().loadCueSheet("../assets/sound/se.acb"), nullptr);
    EXPECT_EQ(errors_.size(), 2u);
    EXPECT_EQ(kit().cueSheetCount(), 0u);
}

TEST_F(SoundKitTest, EncryptedSheetsNeedTheKeyAndBindersReadTheirOwnFolder) {
    paths_.writeFile("assets/sound/locked.acb", R"({"encrypted": true, "cues": []})");
    EXPECT_EQ(kit().loadCueSheet("sound/locked.acb"), nullptr);
    // The same file loads once a key is set. Its empty cue list is acceptable, so the refusal
    // above came from the encryption flag alone.
    kit().setDecryptionKey(0x1234);
    EXPECT_NE(kit().loadCueSheet("sound/locked.acb"), nullptr);

    paths_.writeFile("bound/7.acb", kSheet);
    audio::FileBinder binder(paths_.root() + "bound");
    // Id 7 becomes the file 7.acb in the binder's folder. Nothing was written for id 8, and the
    // sheet loads all the same. Without the binder the lookup finds no such file and gives null.
    EXPECT_NE(kit().loadCueSheetById(7, 8, &binder), nullptr);
    EXPECT_EQ(kit().loadCueSheetById(7, 8, nullptr), nullptr);
    // A binder confines paths to its own folder just as the package does, although this one would
    // reach an existing sheet.
    EXPECT_EQ(kit().loadCueSheet("../assets/sound/se.acb", "", &binder), nullptr);
}

TEST_F(SoundKitTest, APlaybackPlaysUntilItsLengthHasPassedOnTheKitsClock) {
    audio::CueSheet* sheet = loadSheet();
    CuePlayer player;
    ASSERT_TRUE(player.selectCue(sheet, "tap"));
    player.setPriority(1);
    player.setControl("Pitch", 0.5f);
    unsigned id = player.start();
    ASSERT_NE(id, 0u);
    EXPECT_EQ(kit().status(id), PlaybackStatus::Playing);

    for (int frame = 0; frame < 14; ++frame) kit().execute();  // 14 / 30 s < 0.5 s
    EXPECT_EQ(kit().status(id), PlaybackStatus::Playing);
    // The fifteenth step brings the clock to 15 / 30 = 0.5 s, the length of "tap", and reaching
    // the length is enough to end it.
    kit().execute();
    EXPECT_EQ(kit().status(id), PlaybackStatus::Removed);

    const PlaybackRecord* record = kit().record(id);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->sheetPath, "sound/se.acb");
    EXPECT_EQ(record->cueName, "tap");
    EXPECT_EQ(record->priority, 3);  // the player's 1 on top of the cue's 2
    ASSERT_EQ(record->controls.size(), 1u);
    EXPECT_EQ(record->controls[0].name, "Pitch");
    // No volume was set on the player; the 0.5 is that of the SE category the cue belongs to.
    EXPECT_FLOAT_EQ(record->volume, 0.5f);
    EXPECT_EQ(record->end, PlaybackRecord::End::Finished);
    EXPECT_NEAR(record->stoppedAt, 0.5, 1e-6);
}

TEST_F(SoundKitTest, LoopsPlayUntilStoppedAndPlayersStopWhatTheyStarted) {
    audio::CueSheet* sheet = loadSheet();
    CuePlayer music, effects;
    music.selectCue(sheet, 2);
    effects.selectCue(sheet, 3);
    unsigned theme = music.start();
    unsigned boom = effects.start();
    unsigned boom2 = effects.start();
    // Sixty seconds are six lengths of the looping theme, which goes on, and far more than the 1 s
    // of each "boom".
    kit().execute(60);
    EXPECT_EQ(kit().status(theme), PlaybackStatus::Playing);
    EXPECT_EQ(kit().status(boom), PlaybackStatus::Removed);

    unsigned boom3 = effects.start();
    effects.stop();
    EXPECT_EQ(kit().status(boom3), PlaybackStatus::Removed);
    EXPECT_EQ(kit().record(boom3)->end, PlaybackRecord::End::Stopped);
    EXPECT_EQ(kit().status(theme), PlaybackStatus::Playing);
    kit().stopPlayback(theme);
    EXPECT_EQ(kit().status(theme), PlaybackStatus::Removed);
    // boom2 had run out before effects.stop() was called, so its record keeps Finished: stopping a
    // player does not rewrite plays that are already over.
    EXPECT_EQ(kit().record(boom2)->end, PlaybackRecord::End::Finished);

    // A failed selection also drops the earlier one. Otherwise start() would play the theme again
    // instead of returning 0.
    EXPECT_FALSE(music.selectCue(sheet, 99));
    EXPECT_EQ(music.start(), 0u);
    EXPECT_EQ(kit().status(0), PlaybackStatus::Removed);
}

TEST_F(SoundKitTest, CategoriesByIdOrNameSetVolumesAndMutes) {
    audio::CueSheet* sheet = loadSheet();
    CuePlayer player;
    player.selectCue(sheet, "boom");  // categories 0 and 1
    EXPECT_TRUE(kit().setCategoryVolume("BGM", 0.5f));
    unsigned id = player.start();
    // BGM at 0.5 times SE at 0.5 gives 0.25. Once SE is raised to 1, the running playback follows
    // at 0.5 x 1 = 0.5, and muting either factor would bring the product to 0, as SE does here.
    EXPECT_FLOAT_EQ(kit().record(id)->volume, 0.25f);
    EXPECT_TRUE(kit().setCategoryVolume(1, 2.0f));  // clamped to 1
    EXPECT_FLOAT_EQ(kit().playbackVolume(id), 0.5f);
    EXPECT_TRUE(kit().setCategoryMute("SE", true));
    EXPECT_FLOAT_EQ(kit().playbackVolume(id), 0.0f);
    EXPECT_FALSE(kit().setCategoryVolume("Nothing", 1));
    EXPECT_FALSE(kit().setCategoryMute(42, true));

    EXPECT_FLOAT_EQ(kit().gameValue("Speed"), 0.25f);
    // Set by id and read by name: both lead to the same variable. An unknown name cannot be set
    // and reads as 0.
    EXPECT_TRUE(kit().setGameValue(3, 1.5f));
    EXPECT_FLOAT_EQ(kit().gameValue("Speed"), 1.5f);
    EXPECT_FALSE(kit().setGameValue("Other", 1));
    EXPECT_FLOAT_EQ(kit().gameValue("Other"), 0.0f);

    kit().unregisterSettingsFile();
    EXPECT_EQ(kit().category(0), nullptr);
}

TEST_F(SoundKitTest, PausedOutputHoldsEveryPlaybackWhileTheClockGoesOn) {
    CuePlayer player;
    player.selectCue(loadSheet(), "tap");
    unsigned id = player.start();
    kit().pauseOutput();
    // Five seconds are ten times the length of "tap", yet the held playback does not age. After
    // the resume it still needs its full 0.5 s.
    kit().execute(5);
    EXPECT_EQ(kit().status(id), PlaybackStatus::Playing);
    EXPECT_DOUBLE_EQ(kit().clock(), 5);
    kit().resumeOutput();
    kit().execute(0.5);
    EXPECT_EQ(kit().status(id), PlaybackStatus::Removed);
}

TEST_F(SoundKitTest, AFullVoicePoolGivesTheWeakestVoiceAwayOrDropsAWeakerNewcomer) {
    // SetUp already gave the kit eight voices. Restarting drops them along with the settings, so
    // the settings are registered again and a pool of two is the only one.
    kit().shutdown();
    kit().start();
    kit().registerSettingsFile("sound/test.acf");
    int pool = kit().allocateVoicePool(2, 2, 44100, false);
    audio::CueSheet* sheet = loadSheet();
    CuePlayer player;
    player.selectCue(sheet, "theme");  // priority 0
    unsigned first = player.start();
    unsigned second = player.start();
    // All three have priority 0 and two voices are taken. A newcomer of equal priority wins, and
    // the oldest playback gives up its voice.
    unsigned third = player.start();
    EXPECT_EQ(kit().record(first)->end, PlaybackRecord::End::Stolen);
    EXPECT_EQ(kit().status(second), PlaybackStatus::Playing);
    EXPECT_EQ(kit().status(third), PlaybackStatus::Playing);

    // The player's -1 on the cue's 0 makes -1, weaker than both running playbacks. The start still
    // returns an id, because the record of the drop is kept under it.
    player.setPriority(-1);
    unsigned weak = player.start();
    EXPECT_NE(weak, 0u);
    EXPECT_EQ(kit().record(weak)->end, PlaybackRecord::End::Dropped);
    EXPECT_EQ(kit().playingCount(), 2);

    kit().freeVoicePool(pool);
    EXPECT_EQ(kit().playingCount(), 0);
    // With no pool left there is no voice to win, so even a high priority is dropped.
    player.setPriority(5);
    EXPECT_EQ(kit().record(player.start())->end, PlaybackRecord::End::Dropped);
}

TEST_F(SoundKitTest, ReleasingASheetStopsItsPlaybacksAndItsPlayersStartNothing) {
    audio::CueSheet* sheet = loadSheet();
    CuePlayer player;
    player.selectCue(sheet, "theme");
    unsigned id = player.start();
    kit().releaseCueSheet(sheet);
    EXPECT_EQ(kit().status(id), PlaybackStatus::Removed);
    // The player still has the released sheet's cue selected; starting must yield 0 rather than
    // reach into a sheet that is gone.
    EXPECT_EQ(player.start(), 0u);
}

TEST_F(SoundKitTest, ShutdownEndsEverythingAndTheNextStartForgetsTheRecords) {
    CuePlayer player;
    player.selectCue(loadSheet(), "theme");
    unsigned id = player.start();
    kit().shutdown();
    EXPECT_FALSE(kit().isStarted());
    // Records outlive the shutdown so that the ending can still be read; the next start() is what
    // clears them.
    EXPECT_EQ(kit().record(id)->end, PlaybackRecord::End::Stopped);
    EXPECT_EQ(kit().cueSheetCount(), 0u);
    EXPECT_FALSE(kit().hasSettingsFile());
    EXPECT_EQ(player.start(), 0u);
    EXPECT_EQ(kit().loadCueSheet("sound/se.acb"), nullptr);

    kit().start();
    EXPECT_TRUE(kit().records().empty());
    // Starting a kit that already runs is refused with false.
    EXPECT_FALSE(kit().start());
}

}  // namespace
