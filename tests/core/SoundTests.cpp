/*
 * Tests Sound against the kit beneath it: where sheets are read from, how they are loaded,
 * replaced and released, and how cues, volumes, pausing and the bank key behave. The first sound()
 * call starts Sound and the kit, so downloaded files and the key setting must be in place before
 * it. Checks read the kit's logs of bank operations and playback records, which show paths, order
 * and locking that Sound's own results do not. Time moves on through frames().
 */
#include "SoundTestsFixture.h"

#include <vector>

namespace {

using audio::BankOperation;
using audio::PlaybackRecord;
using soundtest::SoundFixture;

using SoundTest = SoundFixture;

TEST_F(SoundTest, WithNothingDownloadedTheKitReadsThePackagesFilesAsNamed) {
    ASSERT_TRUE(sound().isInitialized());
    EXPECT_TRUE(sound().usesPackagePaths());
    EXPECT_EQ(kit().settingsPath(), "sound/22_sound.acf");
    EXPECT_EQ(kit().voiceCapacity(), 12);
    EXPECT_DOUBLE_EQ(kit().config().serverFrequency, 30);

    sound().loadAcbFile(Sound::kSeMain, nullptr);
    const BankOperation* load = lastLoad();
    ASSERT_NE(load, nullptr);
    EXPECT_EQ(load->path, "sound/se/seMain.acb");
    // seMain has no stream file, so this path stays empty; bgmMain below has one.
    EXPECT_EQ(load->streamPath, "");
    EXPECT_TRUE(load->underLock);
    EXPECT_TRUE(load->succeeded);
    ASSERT_NE(sound().acbInfo(Sound::kSeMain), nullptr);
    EXPECT_NE(sound().acbInfo(Sound::kSeMain)->handle, nullptr);
    EXPECT_FALSE(kit().isLocked());

    sound().loadAcbFile(Sound::kBgmMain, nullptr);
    EXPECT_EQ(lastLoad()->streamPath, "sound/bgm/bgmMain.awb");
}

TEST_F(SoundTest, ACompleteDownloadedSetIsReadFromItsFullPaths) {
    // Has to come before the first sound() call, which chooses between the package and the
    // downloaded set as it starts.
    downloadSoundSet();
    EXPECT_TRUE(sound().fileCheck());
    EXPECT_FALSE(sound().usesPackagePaths());
    EXPECT_EQ(kit().settingsPath(), paths_.caches() + "sound/22_sound.acf");
    sound().loadAcbFile(Sound::kSeMain, nullptr);
    EXPECT_EQ(lastLoad()->path, paths_.caches() + "sound/se/seMain.acb");
    EXPECT_TRUE(lastLoad()->succeeded);
}

TEST_F(SoundTest, ADownloadedSetMissingOneStreamFileIsIgnoredAsAWhole) {
    // The argument is the file left out. seMain was downloaded, yet it too is read from the
    // package, so files of the two sets are not mixed.
    downloadSoundSet("sound/bgm/bgmStory.awb");
    EXPECT_FALSE(sound().fileCheck());
    EXPECT_TRUE(sound().usesPackagePaths());
    sound().loadAcbFile(Sound::kSeMain, nullptr);
    EXPECT_EQ(lastLoad()->path, "sound/se/seMain.acb");
}

TEST_F(SoundTest, ReloadPicksTheDownloadedSetAndLoadsTheSameSheetsAgainInTypeOrder) {
    // Loaded against the type order, to show that reload() goes by type and does not repeat the
    // order of the calls.
    sound().loadAcbFile(Sound::kSeBattle, nullptr);
    sound().loadAcbFile(Sound::kBgmMain, nullptr);
    EXPECT_EQ(sound().play(Sound::kSeMain, 1, 0, {}), 0u);  // leaves no entry behind
    unsigned music = sound().play(Sound::kBgmMain, 1, 0, {});
    ASSERT_NE(music, 0u);

    downloadSoundSet();
    // Drops the operations logged so far, so that the loads counted below come from reload()
    // alone.
    kit().clearRecords();
    sound().reload();
    EXPECT_FALSE(sound().isPlaying(music));
    EXPECT_FALSE(sound().usesPackagePaths());
    std::vector<std::string> loads;
    for (const auto& op : kit().bankOperations()) {
        // Operations of other kinds, such as releasing a sheet, must run under the lock.
        EXPECT_TRUE(op.underLock || op.kind == BankOperation::Kind::RegisterSettings ||
                    op.kind == BankOperation::Kind::LoadSheet);
        if (op.kind == BankOperation::Kind::LoadSheet) loads.push_back(op.path);
    }
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_EQ(loads[0], paths_.caches() + "sound/bgm/bgmMain.acb");
    EXPECT_EQ(loads[1], paths_.caches() + "sound/se/seBattle.acb");
    EXPECT_EQ(sound().acbInfo(Sound::kSeMain), nullptr);
    EXPECT_EQ(kit().settingsPath(), paths_.caches() + "sound/22_sound.acf");
}

TEST_F(SoundTest, LoadingAPathTwiceDoesNothingAndAnotherPathReplacesTheSheet) {
    sound().loadAcbFile(Sound::kSeMain, nullptr);
    // Marks where new operations begin: the repeated load adds none, while the replacement adds
    // two, the release at index before and the load at before + 1.
    const size_t before = kit().bankOperations().size();
    sound().loadAcbFile(Sound::kSeMain, nullptr);
    EXPECT_EQ(kit().bankOperations().size(), before);

    sound().loadAcbFile(Sound::kSeMain, "sound/se/seBattle.acb", "", nullptr);
    const auto& ops = kit().bankOperations();
    ASSERT_EQ(ops.size(), before + 2);
    EXPECT_EQ(ops[before].kind, BankOperation::Kind::ReleaseSheet);
    EXPECT_EQ(ops[before].path, "sound/se/seMain.acb");
    EXPECT_TRUE(ops[before].underLock);
    EXPECT_EQ(ops[before + 1].path, "sound/se/seBattle.acb");
    EXPECT_EQ(sound().acbInfo(Sound::kSeMain)->acbPath, "sound/se/seBattle.acb");

    sound().removeAcbFile(Sound::kSeMain);
    EXPECT_EQ(sound().acbInfo(Sound::kSeMain), nullptr);
    sound().removeAcbFile(Sound::kSeMain);  // nothing loaded: left as it is
    EXPECT_EQ(kit().cueSheetCount(), 0u);
}

TEST_F(SoundTest, PlayOnAnUnloadedTypeReturnsZeroAndStartsNothing) {
    EXPECT_EQ(sound().play(Sound::kSeMain, 1, 0, {}), 0u);
    EXPECT_EQ(sound().play(Sound::kSeMain, "tap", 0, {}), 0u);
    EXPECT_TRUE(kit().records().empty());
    EXPECT_FALSE(sound().isPlaying(0));
}

TEST_F(SoundTest, CuesPlayByIdOrNameUntilTheirLengthHasPassed) {
    sound().loadAcbFile(Sound::kSeMain, nullptr);
    unsigned tap = sound().play(Sound::kSeMain, 1, 0, {{"Pitch", 0.25f}});
    ASSERT_NE(tap, 0u);
    const PlaybackRecord* record = kit().record(tap);
    EXPECT_EQ(record->sheetPath, "sound/se/seMain.acb");
    EXPECT_EQ(record->cueName, "tap");
    ASSERT_EQ(record->controls.size(), 1u);
    EXPECT_EQ(record->controls[0].name, "Pitch");

    unsigned cancel = sound().play(Sound::kSeMain, "cancel", 0, {});
    EXPECT_EQ(kit().record(cancel)->cueId, 2);
    EXPECT_EQ(sound().play(Sound::kSeMain, "nothing", 0, {}), 0u);
    EXPECT_EQ(sound().play(Sound::kSeMain, 999, 0, {}), 0u);

    // At 30 frames a second, 11 frames are about 0.37 s, just short of the end; the twelfth
    // reaches 0.4 s.
    frames(11);  // the cues last 0.4 s
    EXPECT_TRUE(sound().isPlaying(tap));
    frames(1);
    EXPECT_FALSE(sound().isPlaying(tap));
    EXPECT_FALSE(sound().isPlaying(cancel));
    // 0 is a real priority here, so failure needs its own value: -1 stands for an unknown cue as
    // well as for a type with no sheet loaded.
    EXPECT_EQ(sound().getCuePriorityById(Sound::kSeMain, 1), 0);
    EXPECT_EQ(sound().getCuePriorityById(Sound::kSeMain, 999), -1);
    EXPECT_EQ(sound().getCuePriorityById(Sound::kSeBattle, 1), -1);
}

TEST_F(SoundTest, StopAllSilencesMusicAsWellAsEffects) {
    sound().loadAcbFile(Sound::kBgmMain, nullptr);
    sound().loadAcbFile(Sound::kSeMain, nullptr);
    unsigned music = sound().play(Sound::kBgmMain, 1, 0, {});
    unsigned effect = sound().play(Sound::kSeMain, 1, 0, {});
    unsigned other = sound().play(Sound::kSeMain, 2, 0, {});
    sound().stop(other);
    EXPECT_FALSE(sound().isPlaying(other));
    EXPECT_TRUE(sound().isPlaying(music));
    sound().stopAll();
    EXPECT_FALSE(sound().isPlaying(music));
    EXPECT_FALSE(sound().isPlaying(effect));
    // The record can still be read after the stop, and its end tells a stopped cue from one that
    // ran out.
    EXPECT_EQ(kit().record(music)->end, PlaybackRecord::End::Stopped);
}

TEST_F(SoundTest, VolumeLevelsSetTheirCategories) {
    struct Case {
        int level;
        float volume;
    };
    // A level counts tenths, so 7 gives 0.7. Stored levels are applied by
    // setVolumeWithUserSetting(), and setting all three alike lets one expected value serve for
    // categories 0 to 6.
    for (const Case& c : std::vector<Case>{{7, 0.7f}, {10, 1.0f}, {0, 0.0f}}) {
        auto& defaults = engine::UserDefaults::shared();
        defaults.setInt(Sound::kMusicVolumeKey, c.level);
        defaults.setInt(Sound::kSoundVolumeKey, c.level);
        defaults.setInt(Sound::kVoiceVolumeKey, c.level);
        sound().setVolumeWithUserSetting();
        for (int id = 0; id <= 6; ++id) {
            ASSERT_NE(kit().category(id), nullptr);
            EXPECT_FLOAT_EQ(kit().category(id)->volume, c.volume) << "level " << c.level << " category " << id;
        }
    }
}

TEST_F(SoundTest, EachLevelDrivesItsOwnCategoriesAndMissingLevelsReadSeven) {
    sound().setVolumeWithUserSetting();
    for (int id = 0; id <= 6; ++id) EXPECT_FLOAT_EQ(kit().category(id)->volume, 0.7f);

    // The source now supplies the levels: the first, 10, drives categories 0 and 5; the second, 5,
    // drives 1 and 3; the third, 0, drives 2, 4 and 6.
    Sound::setVolumeSource([] { return Sound::VolumeLevels{10, 5, 0}; });
    sound().setVolumeWithUserSetting();
    const float expected[] = {1.0f, 0.5f, 0.0f, 0.5f, 0.0f, 1.0f, 0.0f};
    for (int id = 0; id <= 6; ++id) EXPECT_FLOAT_EQ(kit().category(id)->volume, expected[id]) << id;

    sound().loadAcbFile(Sound::kSeMain, nullptr);
    // The record takes its volume from the category, here 0.5 from the second level. A muted
    // category still lets the cue start, but at 0.
    EXPECT_FLOAT_EQ(kit().record(sound().play(Sound::kSeMain, 1, 0, {}))->volume, 0.5f);
    sound().setCategoryMute("SE", true);
    EXPECT_FLOAT_EQ(kit().record(sound().play(Sound::kSeMain, 1, 0, {}))->volume, 0.0f);
}

TEST_F(SoundTest, TheBackgroundPausesOutputAndTheForegroundRestartsIt) {
    sound().loadAcbFile(Sound::kSeMain, nullptr);
    unsigned tap = sound().play(Sound::kSeMain, 1, 0, {});
    sound().pauseImpl();
    EXPECT_TRUE(sound().isPaused());
    EXPECT_TRUE(kit().isOutputPaused());
    // 30 frames are 1 s, well past the cue's 0.4 s, so it survives because paused time does not
    // count. Nothing had played before the pause, so the full 12 frames are still due after the
    // restart.
    frames(30);
    EXPECT_TRUE(sound().isPlaying(tap));
    sound().restartImpl();
    EXPECT_FALSE(sound().isPaused());
    frames(12);
    EXPECT_FALSE(sound().isPlaying(tap));
}

TEST_F(SoundTest, TheBankKeyComesFromTheSettings) {
    // Read when Sound starts, so it must be stored before the first sound() call. The text is
    // taken as a hexadecimal number.
    engine::Settings::shared().setString(Sound::kBankKeySetting, "00ff00ff12345678");
    EXPECT_EQ(kit().decryptionKey(), 0u);
    sound();
    EXPECT_EQ(kit().decryptionKey(), 0x00ff00ff12345678ull);
    Sound::destroyInstance();
    EXPECT_EQ(kit().decryptionKey(), 0u);
    EXPECT_FALSE(kit().isStarted());

    // The new value is picked up because destroyInstance() above makes the next sound() call start
    // afresh; text that is not a number leaves the kit without a key.
    engine::Settings::shared().setString(Sound::kBankKeySetting, "not a key");
    sound();
    EXPECT_FALSE(kit().hasDecryptionKey());
}

TEST_F(SoundTest, CueSheetsAreFoundByName) {
    const Sound::AcbPathInfo row = sound().getAcbPathInfoFromCueSheet("seBattle");
    EXPECT_EQ(row.type, Sound::kSeBattle);
    EXPECT_EQ(row.acbPath, "sound/se/seBattle.acb");
    EXPECT_EQ(row.awbPath, "");
    EXPECT_EQ(sound().getAcbPathInfoFromCueSheet("jinMain").awbPath, "sound/jingle/jinMain.awb");
    // Names match by exact case, and a miss returns a row with kNone and empty paths.
    const Sound::AcbPathInfo none = sound().getAcbPathInfoFromCueSheet("SEBATTLE");
    EXPECT_EQ(none.type, Sound::kNone);
    EXPECT_EQ(none.acbPath, "");
    EXPECT_EQ(Sound::kAcbFilePath.size(), 16u);
}

TEST_F(SoundTest, EveryPackagedSheetLoads) {
    for (const auto& row : Sound::kAcbFilePath) {
        sound().loadAcbFile(row.type, nullptr);
        ASSERT_NE(sound().acbInfo(row.type), nullptr) << row.cueSheet;
        EXPECT_NE(sound().acbInfo(row.type)->handle, nullptr) << row.cueSheet;
        // Sheets stay loaded and no frames run, so 16 cues start in a row against a voice capacity
        // of 12, and none may fail. A row added to the table needs a sheet whose cue 1 can play.
        EXPECT_NE(sound().play(row.type, 1, 0, {}), 0u) << row.cueSheet;
    }
}

TEST_F(SoundTest, ShutdownReleasesEverything) {
    sound().loadAcbFile(Sound::kBgmMain, nullptr);
    unsigned music = sound().play(Sound::kBgmMain, 1, 0, {});
    // Music is playing and its sheet is loaded at this point, so shutdown has to stop the one and
    // release the other. The kit's records can still be read afterwards.
    Sound::destroyInstance();
    EXPECT_FALSE(kit().isStarted());
    EXPECT_EQ(kit().cueSheetCount(), 0u);
    EXPECT_EQ(kit().record(music)->end, PlaybackRecord::End::Stopped);
}

}  // namespace
