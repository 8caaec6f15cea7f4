/*
 * Drives the table loaders against a local server that records each request and can be scripted to
 * answer badly, and checks what is requested, what is kept on disk and how a load ends. A load
 * first tries the cache file of each master or rule table, then posts the names of the remaining
 * ones as colon-separated lists, and asks again for those whose reply was missing or did not
 * verify. Nothing arrives by itself: the tests step frames until a loader reports its end or its
 * failure. Managers and tables are singletons that restart() drops while the files stay, so they
 * are fetched through `_instance` again after it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "AllTables.h"
#include "DataTestSupport.h"
#include "data/ini/DataIniFileManager.h"
#include "data/ini/LockSettingIni.h"
#include "data/ini/UserExpTableIni.h"
#include "data/master/AreaMaster.h"
#include "data/master/AvatarMaster.h"
#include "data/master/GachaMaster.h"
#include "data/master/ItemMaster.h"
#include "data/master/MainteDataManager.h"
#include "data/master/QuestMaster.h"
#include "data/master/StageMaster.h"
#include "data/user/DataBaseManager.h"
#include "data/user/UserCharacter.h"
#include "data/user/UserSetting.h"
#include "data/user/UserStage.h"
#include "data/user/UserTutorial.h"
#include "core/HttpClientEx.h"
#include "engine/Node.h"
#include "lib/JSON.h"

namespace fs = std::filesystem;

namespace {

using datatest::kMaster;
// The batched user load posts here; a user table that is asked for by itself goes to
// /user/get_user_data.php instead.
constexpr const char* kUser = "/user/get_user_data_v2.php";
constexpr const char* kIni = "/ini/get_ini_data_v2.php";

using datatest::names;

// Counts the regular files in a folder and all folders below it. A folder that does not exist
// counts as 0, so the caller needs no check of its own.
int filesUnder(const std::string& folder) {
    int count = 0;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return 0;
    // A range-based loop would step with ++, which throws on a file system error. increment(ec)
    // reports the error in `ec` and moves the iterator to the end, so the loop simply stops.
    for (auto it = fs::recursive_directory_iterator(folder, ec); it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file(ec)) ++count;
    }
    return count;
}

// Replaces the whole file with exactly these bytes. Binary mode and the string's own length matter
// because one test writes text with a zero byte inside. The stream closes on return, so a load
// started afterwards reads the complete file.
void writeAll(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

class TableLoadingTest : public datatest::ServerTest {
protected:
    // Creates the manager on first use and again after restart() has dropped it. Call this each
    // time instead of keeping the pointer over a restart.
    DataBaseManager* db() {
        if (!DataBaseManager::_instance) DataBaseManager::createInstance();
        return DataBaseManager::_instance;
    }
    DataIniFileManager* ini() {
        if (!DataIniFileManager::_instance) DataIniFileManager::createInstance();
        return DataIniFileManager::_instance;
    }
    // The start road's loads, in its order.
    void startAll() { loadAllTables(); }
    // A later start of the app: no table object survives, the files stay.
    void restart() {
        // All table objects die here, so a test works out a cache path or keeps a row count before
        // this call and reads the tables through `_instance` after it.
        dropEverything();
        // Forgets the requests of the first start, so that lists() afterwards shows just those of
        // the second. A failing ASSERT here leaves restart() but not the test that called it.
        ASSERT_TRUE(server->clearRecords());
    }
    // Needs a living table object, which is why the tests take the path before they restart.
    std::string cacheFile(BaseDataTable* table) { return paths->writable() + table->makeCacheFilePath(); }
};

// The baseline the other tests build on: three master batches, one rule batch and five user
// batches, in that order, with each known table loaded at the end.
TEST_F(TableLoadingTest, ColdStartSendsTheBatchesInOrderAndFillsEveryTable) {
    startAll();
    std::vector<std::string> order;
    for (const auto& received : server->received()) order.push_back(received.path);
    EXPECT_EQ(order, (std::vector<std::string>{kMaster, kMaster, kMaster, kIni, kUser, kUser, kUser, kUser, kUser}));

    std::vector<std::string> master = lists(kMaster);
    ASSERT_EQ(master.size(), 3u);
    EXPECT_EQ(master[0], "area_master:avatar_master:avatar_skill_master:card_master:chaos_word_master:"
                         "character_master:character_skill_master:continent_master");
    // 8 + 10 + 19 names make up the 37 master tables, the same number as the files counted at the
    // end. A table added to a batch changes both figures.
    EXPECT_EQ(names(master[1]).size(), 10u);
    EXPECT_EQ(names(master[2]).size(), 19u);
    for (const auto& list : master) {
        std::vector<std::string> inList = names(list);
        EXPECT_TRUE(std::is_sorted(inList.begin(), inList.end())) << list;
        EXPECT_EQ(list.find("field_master"), std::string::npos);
    }
    EXPECT_EQ(names(lists(kIni).at(0)).size(), 57u);
    std::vector<size_t> userSizes;
    for (const auto& list : lists(kUser)) userSizes.push_back(names(list).size());
    EXPECT_EQ(userSizes, (std::vector<size_t>{8, 10, 9, 10, 3}));

    // These loops go over the full lists of tables and not over the requests, so a table that no
    // batch asked for would show up here as not loaded.
    for (const auto& table : datatest::masterTables()) {
        EXPECT_EQ(table.instance()->getLoadState(), BaseDataTable::kStateLoaded) << table.name();
    }
    for (const auto& table : datatest::userTables()) {
        EXPECT_EQ(table.instance()->getLoadState(), BaseDataTable::kStateLoaded) << table.name();
    }
    for (const auto& table : datatest::iniTables()) {
        EXPECT_EQ(table.instance()->getLoadState(), BaseDataTable::kStateLoaded) << table.name();
    }
    // Compared with the rows of the fixture file instead of a fixed number, so quests can be added
    // there without touching the tests.
    EXPECT_EQ(QuestMaster::_instance->getValueMax(), static_cast<int>(datatest::fixtureRows("quest_master")));
    EXPECT_EQ(QuestMaster::_instance->getValueFromPrimaryKey(1002)->name(), "草原の入口〜小鬼");
    // The fixtures carry the stamp 100. The update checks further down therefore use 100 for
    // "unchanged" and some other number for "changed".
    EXPECT_EQ(QuestMaster::_instance->getUpdateTime(), 100);
    EXPECT_EQ(UserCharacter::_instance->getValueMax(), 3);
    EXPECT_EQ(UserStage::_instance->getValueFromPrimaryKey(1, 1)->user_lv(), 12);
    ASSERT_NE(UserTutorial::_instance->getValue(), nullptr);
    EXPECT_EQ(UserTutorial::_instance->getValue()->main_step, 7);
    EXPECT_EQ(LockSettingIni::_instance->getLand(), 10);

    EXPECT_EQ(filesUnder(paths->writable() + "master"), 37);
    EXPECT_EQ(filesUnder(paths->writable() + "ini"), 57);
}

TEST_F(TableLoadingTest, WarmStartWithValidCacheFilesSendsNoMasterOrRuleRequest) {
    startAll();
    restart();
    // The call answers true even though nothing has to be sent, and the load has already ended on
    // the next line without a single frame. True means the load was accepted, not that a request
    // went out.
    ASSERT_TRUE(db()->allMasterInitRequest());
    EXPECT_TRUE(db()->MasterInitIsEnd()) << "every master table came from its file";
    EXPECT_EQ(ini()->allInitRequest(), 1);
    EXPECT_EQ(ini()->initIsEnd(), 1);
    // A request queued by mistake would need some frames to go out; without them the check for an
    // empty record would prove little.
    frames.step(3);
    EXPECT_TRUE(server->received().empty());
    EXPECT_EQ(QuestMaster::_instance->getLoadState(), BaseDataTable::kStateLoaded);
    EXPECT_EQ(QuestMaster::_instance->getValueMax(), static_cast<int>(datatest::fixtureRows("quest_master")));
    // The stamp comes back from the file together with the rows, so a table loaded this way can
    // still be compared in a later update check.
    EXPECT_EQ(QuestMaster::_instance->getUpdateTime(), 100);
}

TEST_F(TableLoadingTest, OneChangedByteInACacheFileRequestsExactlyThatTable) {
    startAll();
    const std::string file = cacheFile(QuestMaster::_instance);
    std::string text = support::TempPaths::readFile(file);
    // The marker is five characters long, so r + 10 lies a few characters inside the Base64 text.
    // Swapping in an A, or a B where an A stood, always changes the byte yet keeps both the JSON
    // and the Base64 well formed, so it is the signature that must reject the file.
    size_t r = text.find("\"r\":\"");
    ASSERT_NE(r, std::string::npos);
    char& byte = text[r + 10];
    byte = byte == 'A' ? 'B' : 'A';
    writeAll(file, text);
    restart();

    ASSERT_TRUE(db()->allMasterInitRequest());
    EXPECT_FALSE(db()->MasterInitIsEnd());
    ASSERT_TRUE(stepUntil([&] { return db()->MasterInitIsEnd(); }));
    // One request with one name: the other master tables still came from their files.
    EXPECT_EQ(lists(kMaster), std::vector<std::string>{"quest_master"});
    EXPECT_EQ(QuestMaster::_instance->getValueMax(), static_cast<int>(datatest::fixtureRows("quest_master")));
    // `text` holds the damaged version. The second restart then shows that the new file is good,
    // since it loads without a request.
    EXPECT_NE(support::TempPaths::readFile(file), text) << "the verified reply rewrote the file";
    restart();
    ASSERT_TRUE(db()->allMasterInitRequest());
    EXPECT_TRUE(db()->MasterInitIsEnd()) << "the rewritten file verifies";
}

// The server writes its payloads compact, and those are read without a parse; the same payload
// written any other way JSON allows reads the same after a parse.
TEST_F(TableLoadingTest, ACacheFileWrittenInAnotherJsonFormStillVerifies) {
    startAll();
    const std::string file = cacheFile(QuestMaster::_instance);
    const std::string text = support::TempPaths::readFile(file);
    const size_t r = text.find("{\"r\":\""), h = text.find("\",\"h\":\"");
    ASSERT_EQ(r, 0u);
    ASSERT_NE(h, std::string::npos);
    // The compact file is {"r":"…","h":"…"}: 6 characters stand before the Base64 text, 7 between
    // it and the signature, and 2 after that. Hence the signature's length is the size less h,
    // less 7, less 2, which is the 9 below.
    const std::string base64 = text.substr(6, h - 6);
    const std::string signature = text.substr(h + 7, text.size() - h - 9);
    std::string escaped = base64;
    // The inserted backslash moves the slash to at + 1, so the search goes on from at + 2.
    // Starting one earlier would find the same slash again and never finish.
    for (size_t at = escaped.find('/'); at != std::string::npos; at = escaped.find('/', at + 2)) escaped.insert(at, "\\");
    ASSERT_NE(escaped, base64) << "the Base64 text has a slash to escape";
    // Extra white space, the two keys swapped, and the slashes escaped. All three hold the same
    // two values as the compact text, so the signature still fits.
    const std::string forms[] = {
        "{ \"r\" : \"" + base64 + "\",\n \"h\" : \"" + signature + "\" }\n",
        "{\"h\":\"" + signature + "\",\"r\":\"" + base64 + "\"}",
        "{\"r\":\"" + escaped + "\",\"h\":\"" + signature + "\"}",
    };
    // Each round overwrites the file and restarts, so the table really reads the new form. The
    // load ending inside the call means that no request was needed.
    for (const std::string& form : forms) {
        writeAll(file, form);
        restart();
        ASSERT_TRUE(db()->allMasterInitRequest());
        EXPECT_TRUE(db()->MasterInitIsEnd()) << form.substr(0, 40);
        EXPECT_EQ(QuestMaster::_instance->getValueFromPrimaryKey(1002)->name(), "草原の入口〜小鬼");
    }
}

TEST_F(TableLoadingTest, APayloadMovedUnderAnotherTablesNameDoesNotVerify) {
    startAll();
    AvatarMaster* avatar = AvatarMaster::_instance;
    // The area file is copied whole, with its own signature, so its contents are intact. It can be
    // turned down only because the check also takes in which table the payload belongs to.
    writeAll(cacheFile(avatar), support::TempPaths::readFile(cacheFile(AreaMaster::_instance)));
    restart();

    ASSERT_TRUE(db()->allMasterInitRequest());
    ASSERT_TRUE(stepUntil([&] { return db()->MasterInitIsEnd(); }));
    EXPECT_EQ(lists(kMaster), std::vector<std::string>{"avatar_master"});
    EXPECT_EQ(AvatarMaster::_instance->getValueFromPrimaryKey(1)->name(), "樫の杖");
    EXPECT_EQ(AvatarMaster::_instance->getValueFromPrimaryKey(1)->set_id(), 1) << "an avatar row, not an area row";
}

TEST_F(TableLoadingTest, UpdateCheckWithOneNewStampReloadsOnlyThatTable) {
    startAll();
    // Clears the record of the start-up requests, so the lists below hold just what the update
    // check causes.
    ASSERT_TRUE(server->reset());
    // The server's stamps, all as loaded.
    engine::ValueMap stamps;
    for (const auto* list : {&datatest::masterTables(), &datatest::iniTables()}) {
        for (const auto& table : *list) stamps[table.name()] = engine::Value(100);
    }
    // The map is keyed by name, so two tables sharing a name would make it smaller than 94.
    ASSERT_EQ(stamps.size(), 37u + 57u);
    stamps["item_master"] = engine::Value(101);

    // Both managers receive the whole map and pick out their own tables. The result tells whether
    // anything has to be loaded again.
    EXPECT_TRUE(db()->callbackUpdateCheckRequest(stamps));
    EXPECT_EQ(ini()->callbackUpdateCheckRequest(stamps), 0) << "no rule table changed";
    EXPECT_EQ(StageMaster::_instance->getValueMax(), static_cast<int>(datatest::fixtureRows("stage_master"))) << "an equal stamp leaves the table alone";
    // The rows vanish as soon as the check runs, not when the reply comes, so code that reads the
    // table in between finds it empty.
    EXPECT_EQ(ItemMaster::_instance->getValueMax(), 0) << "replaced by an empty table until the reply";
    ASSERT_TRUE(stepUntil([&] { return db()->MasterInitIsEnd(); }));
    EXPECT_EQ(lists(kMaster), std::vector<std::string>{"item_master"});
    EXPECT_TRUE(lists(kIni).empty());
    EXPECT_EQ(ItemMaster::_instance->getValueMax(), static_cast<int>(datatest::fixtureRows("item_master")));
    EXPECT_EQ(UserExpTableIni::_instance->getLoadState(), BaseDataTable::kStateLoaded) << "its equal stamp keeps it";

    // Nothing differs now but the stamp the server still reports: the same check sends nothing.
    stamps["item_master"] = engine::Value(100);
    EXPECT_FALSE(db()->callbackUpdateCheckRequest(stamps));
}

// The player-exp table is compared like the others: a new stamp requests it (a reload from its
// cache file would keep the last curve the build ever fetched), an equal one leaves it alone.
TEST_F(TableLoadingTest, ThePlayerExpTableIsRequestedAgainWhenItsStampChanges) {
    startAll();
    ASSERT_TRUE(server->reset());
    // The server's stamps use the path name with ".ini" added, so the key has to be built the same
    // way or the table would not be found in the map.
    const std::string name = std::string(UserExpTableIni::_instance->getIniFilePathName()) + ".ini";
    const int maxLevel = UserExpTableIni::_instance->getMaxLevel();
    // The curve must have more than one level, or the drop to 0 and the return to this value below
    // would show little.
    ASSERT_GT(maxLevel, 1);
    // Just one table is named here. The result 0 also shows that tables missing from the map are
    // left alone.
    engine::ValueMap stamps{{name, engine::Value(100)}};
    EXPECT_EQ(ini()->callbackUpdateCheckRequest(stamps), 0);
    // Gives a stray request the time to go out before the record is checked.
    ASSERT_TRUE(stepUntilIdle());
    EXPECT_TRUE(lists(kIni).empty());
    EXPECT_EQ(UserExpTableIni::_instance->getMaxLevel(), maxLevel);

    stamps[name] = engine::Value(101);
    EXPECT_EQ(ini()->callbackUpdateCheckRequest(stamps), 1);
    EXPECT_EQ(UserExpTableIni::_instance->getMaxLevel(), 0) << "empty until the reply";
    ASSERT_TRUE(stepUntil([&] { return ini()->initIsEnd() == 1; }));
    EXPECT_EQ(lists(kIni), std::vector<std::string>{name});
    EXPECT_EQ(UserExpTableIni::_instance->getMaxLevel(), maxLevel) << "the server's curve";
}

TEST_F(TableLoadingTest, RuleTableWithANewStampIsRequestedAgain) {
    startAll();
    ASSERT_TRUE(server->reset());
    // 7 is lower than the loaded 100 and still causes a request: stamps are compared for being
    // different, not for being newer.
    engine::ValueMap stamps{{"/lock/setting.ini", engine::Value(7)}};
    EXPECT_EQ(ini()->callbackUpdateCheckRequest(stamps), 1) << "a smaller stamp reloads as well";
    ASSERT_TRUE(stepUntil([&] { return ini()->initIsEnd() == 1; }));
    EXPECT_EQ(lists(kIni), std::vector<std::string>{"/lock/setting.ini"});
    // The stamp is taken from the reply, so it is 100 again and not the 7 named in the check.
    EXPECT_EQ(LockSettingIni::_instance->getUpdateTime(), 100);
}

TEST_F(TableLoadingTest, AllUserDataInitRequestEmptiesAndRefills) {
    startAll();
    ASSERT_EQ(UserCharacter::_instance->getValueMax(), 3);
    ASSERT_TRUE(server->reset());
    ASSERT_TRUE(db()->allUserDataInitRequest());
    EXPECT_FALSE(db()->allUserDataInitRequest()) << "refused while pending";
    // Tables in a batch read as empty while they wait. The request state appears when a table is
    // asked for by itself, so it cannot be used to see whether a batch is pending; the loader's
    // own end flag does that.
    for (const auto& table : datatest::userTables()) {
        EXPECT_EQ(table.instance()->getLoadState(), BaseDataTable::kStateEmpty) << table.name();
    }
    EXPECT_EQ(UserCharacter::_instance->getValueMax(), 0);
    // Looking up a missing row gives a blank one with id 0, whereas the tutorial table answers
    // null when it has no value. Callers have to test for the right one of the two.
    EXPECT_EQ(UserCharacter::_instance->getValueFromPrimaryKey(1)->u_id(), 0);
    EXPECT_EQ(UserTutorial::_instance->getValue(), nullptr);
    EXPECT_FALSE(db()->UserInitIsEnd());
    ASSERT_TRUE(stepUntil([&] { return db()->UserInitIsEnd(); }));
    EXPECT_EQ(lists(kUser).size(), 5u);
    EXPECT_EQ(UserCharacter::_instance->getValueMax(), 3);
    EXPECT_EQ(UserTutorial::_instance->getValue()->own_id, 1001);
}

TEST_F(TableLoadingTest, ABatchWaitsForEveryTableAndAsksAgainForTheOnesThatFailed) {
    // The third master batch arrives with a quest table that does not verify and without the
    // gacha table.
    ASSERT_TRUE(server->script(kMaster, R"([{}, {}, {"badTables": ["quest_master"], "omitTables": ["gacha_master"]}])"));
    // The entries are used up in order, one per request to this path: two normal replies, then the
    // damaged one. Requests beyond the script are answered normally, which lets the retry succeed.
    ASSERT_TRUE(db()->allMasterInitRequest());
    ASSERT_TRUE(stepUntil([&] { return server->received(kMaster).size() >= 3; }));
    EXPECT_FALSE(db()->MasterInitIsEnd());
    ASSERT_TRUE(stepUntil([&] { return db()->MasterInitIsEnd(); }));
    std::vector<std::string> sent = lists(kMaster);
    ASSERT_EQ(sent.size(), 4u);
    // Both failures are gathered into one new request. The other tables of the third batch arrived
    // in order and are not asked for again.
    EXPECT_EQ(sent[3], "gacha_master:quest_master");
    EXPECT_EQ(GachaMaster::_instance->getValueMax(), static_cast<int>(datatest::fixtureRows("gacha_master")));
    EXPECT_EQ(QuestMaster::_instance->getValueMax(), static_cast<int>(datatest::fixtureRows("quest_master")));
    EXPECT_FALSE(db()->MasterInitIsFailed());
}

TEST_F(TableLoadingTest, ASignedTableWhoseTextIsBrokenIsAskedForAgainAndNeverCached) {
    // The quest table's text arrives cut off but signed: once it would have emptied the table
    // and been cached as a hit.
    ASSERT_TRUE(server->script(kMaster, R"([{}, {}, {"brokenTables": ["quest_master"]}])"));
    ASSERT_TRUE(db()->allMasterInitRequest());
    ASSERT_TRUE(stepUntil([&] { return server->received(kMaster).size() >= 3; }));
    EXPECT_FALSE(db()->MasterInitIsEnd());
    // Checked while the retry is still open; the file turns up only after a reply that can be
    // read.
    EXPECT_FALSE(fs::exists(cacheFile(QuestMaster::_instance)));
    ASSERT_TRUE(stepUntil([&] { return db()->MasterInitIsEnd(); }));
    std::vector<std::string> sent = lists(kMaster);
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[3], "quest_master");
    EXPECT_EQ(QuestMaster::_instance->getValueMax(), static_cast<int>(datatest::fixtureRows("quest_master")));
    EXPECT_TRUE(fs::exists(cacheFile(QuestMaster::_instance)));
}

TEST_F(TableLoadingTest, ACacheFileThatDoesNotParseIsRequestedAgain) {
    startAll();
    const std::string file = cacheFile(QuestMaster::_instance);
    const std::string text = support::TempPaths::readFile(file);
    // Three kinds of damage: the last brace is cut off, a zero byte and a second object follow a
    // complete text, and 30000 brackets open without closing. The zero byte is built with
    // std::string(1, '\0') because a plain literal would end at it.
    const std::string broken[] = {text.substr(0, text.size() - 1), text + std::string(1, '\0') + "{}",
                                  std::string(30000, '[')};
    for (const std::string& damaged : broken) {
        writeAll(file, damaged);
        // Each round starts with a clean record, so every kind of damage has to lead to exactly
        // one request of its own.
        restart();
        ASSERT_TRUE(db()->allMasterInitRequest());
        ASSERT_TRUE(stepUntil([&] { return db()->MasterInitIsEnd(); }));
        EXPECT_EQ(lists(kMaster), std::vector<std::string>{"quest_master"});
        EXPECT_EQ(QuestMaster::_instance->getValueMax(), static_cast<int>(datatest::fixtureRows("quest_master")));
    }
}

TEST_F(TableLoadingTest, ATableThatNeverVerifiesFailsTheLoadWithTheUnexpectedErrorPopup) {
    const std::string bad = R"({"badTables": ["quest_master"]})";
    // Two good batches, then a bad reply for each attempt. The number of bad entries has to match
    // kMaxAttempts: with more attempts the next reply would be good and the load would succeed,
    // with fewer the leftover entry would spoil the second load below.
    ASSERT_TRUE(server->script(kMaster, "[{}, {}, " + bad + ", " + bad + ", " + bad + "]"));
    const size_t before = screen->children().size();
    ASSERT_TRUE(db()->allMasterInitRequest());
    ASSERT_TRUE(stepUntil([&] { return db()->MasterInitIsFailed(); }));
    frames.step(3);
    // Two requests for the good batches plus one for each attempt at the third, the first one
    // included.
    EXPECT_EQ(lists(kMaster).size(), 2u + BaseDataManager::kMaxAttempts);
    // Failure has its own flag and the end flag stays false, so code that waits for the end alone
    // would wait for ever; it has to watch both.
    EXPECT_FALSE(db()->MasterInitIsEnd()) << "never reported as loaded";
    EXPECT_EQ(QuestMaster::_instance->getLoadState(), BaseDataTable::kStateEmpty);
    EXPECT_EQ(screen->children().size(), before + 1) << "the unexpected-error popup";
    EXPECT_FALSE(fs::exists(cacheFile(QuestMaster::_instance)));
    // A later load starts over.
    ASSERT_TRUE(db()->allMasterInitRequest());
    ASSERT_TRUE(stepUntil([&] { return db()->MasterInitIsEnd(); }));
    EXPECT_EQ(QuestMaster::_instance->getValueMax(), static_cast<int>(datatest::fixtureRows("quest_master")));
}

TEST_F(TableLoadingTest, TheRuleTableBatchFailsTheSameWay) {
    const std::string bad = R"({"badTables": ["/lock/setting.ini"]})";
    ASSERT_TRUE(server->script(kIni, "[" + bad + ", " + bad + ", " + bad + "]"));
    ASSERT_EQ(ini()->allInitRequest(), 1);
    // All rule tables travel in one batch. The retries name just the table that failed, and the
    // third list below is that single name.
    ASSERT_TRUE(stepUntil([&] { return ini()->initHasFailed(); }));
    EXPECT_EQ(ini()->initIsEnd(), 0);
    EXPECT_EQ(lists(kIni).size(), 3u);
    EXPECT_EQ(lists(kIni)[2], "/lock/setting.ini");
    EXPECT_EQ(LockSettingIni::_instance->getLoadState(), BaseDataTable::kStateEmpty);
    // One bad table fails the load as a whole, but the tables that did verify keep their rows.
    EXPECT_EQ(UserExpTableIni::_instance->getLoadState(), BaseDataTable::kStateLoaded);
}

TEST_F(TableLoadingTest, LateRepliesOfAnAbandonedLoadCompleteNothing) {
    ASSERT_TRUE(db()->allMasterInitRequest());
    // The update check comes while all three batches are on their way and names a table of the
    // first: the first batch's table object is gone, and its reply must not reach it.
    engine::ValueMap stamps{{"area_master", engine::Value(100)}};
    EXPECT_TRUE(db()->callbackUpdateCheckRequest(stamps));
    // Three abandoned batches and the new request make four. Waiting for that count as well as for
    // the end makes sure the old requests have really reached the server, so their replies are on
    // the way.
    ASSERT_TRUE(stepUntil([&] { return server->received(kMaster).size() == 4 && db()->MasterInitIsEnd(); }));
    // A few more frames let late replies come in, so the checks below would notice a table that
    // one of them had filled.
    frames.step(3);
    EXPECT_EQ(lists(kMaster).back(), "area_master");
    EXPECT_EQ(AreaMaster::_instance->getValueMax(), 5);
    // The end flag speaks for the current load only: it is true here although the quest table has
    // no rows.
    EXPECT_EQ(QuestMaster::_instance->getLoadState(), BaseDataTable::kStateEmpty)
        << "the abandoned third batch's reply found no batch";
}

TEST_F(TableLoadingTest, OneUserTableAskedForByItself) {
    UserSetting::createInstance();
    UserSetting* setting = UserSetting::_instance;
    ASSERT_TRUE(setting->initRequest());
    EXPECT_EQ(setting->getLoadState(), BaseDataTable::kStateRequest);
    // Waits for the request state to end, not for success, so a failed load stops the wait too and
    // is reported by the next check.
    ASSERT_TRUE(stepUntil([&] { return setting->getLoadState() != BaseDataTable::kStateRequest; }));
    EXPECT_EQ(setting->getLoadState(), BaseDataTable::kStateLoaded);
    ASSERT_NE(setting->getValue(), nullptr);
    EXPECT_EQ(setting->getValue()->getOwnId(), 1001);
    ASSERT_EQ(server->received("/user/get_user_data.php").size(), 1u);
    // The single request sends a JSON object with one `name`, unlike the batches with their
    // `list`.
    EXPECT_EQ(qfn::JSON::decodeObjectFromString(server->received("/user/get_user_data.php")[0].data)["name"].asString(),
              "user_setting");
}

TEST_F(TableLoadingTest, LoadersRefuseASecondLoadWhileOneIsPendingAndTheRuleLoaderTakesItsTables) {
    ASSERT_TRUE(db()->allMasterInitRequest());
    EXPECT_FALSE(db()->allMasterInitRequest());
    // Each loader refuses only its own second load; the master and the rule load can run side by
    // side.
    ASSERT_EQ(ini()->allInitRequest(), 1);
    EXPECT_EQ(ini()->allInitRequest(), 0);
    ASSERT_TRUE(stepUntil([&] { return db()->MasterInitIsEnd() && ini()->initIsEnd(); }));
    EXPECT_EQ(lists(kMaster).size(), 3u);
    EXPECT_EQ(lists(kIni).size(), 1u);
    // The rule loader owns its tables: destroying it clears their `_instance` pointers too, so no
    // rule table may be used afterwards.
    DataIniFileManager::destroyInstance();
    EXPECT_EQ(LockSettingIni::_instance, nullptr);
    EXPECT_EQ(UserExpTableIni::_instance, nullptr);
}

// Tests the server the other tests rely on. Names that point outside its table folder are left out
// of the reply without an error, and the valid name in the same list is still answered.
TEST_F(TableLoadingTest, TableNamesThatLeaveTheFixtureFolderGetNothing) {
    engine::ValueMap reply;
    // An empty reply would look the same as no reply yet, so the arrival is noted separately.
    bool answered = false;
    engine::ValueMap params{{"list", engine::Value("../user/user_data:/etc/passwd:area_master")}};
    HttpClientEx::getInstance()->sendPost(kMaster, params, [&](engine::ValueMap& r) {
        reply = r;
        answered = true;
    });
    ASSERT_TRUE(stepUntil([&] { return answered; }));
    ASSERT_EQ(reply.size(), 1u);
    EXPECT_EQ(reply.count("area_master"), 1u);
}

TEST_F(TableLoadingTest, MaintenanceDateComesFromTheServer) {
    MainteDataManager::createInstance();
    MainteDataManager* mainte = MainteDataManager::_instance;
    ASSERT_TRUE(mainte->request());
    // Empty means that no date is known yet, and that is what waiting code looks for. A new
    // request empties the date at once, so an old one is not mistaken for the answer.
    EXPECT_EQ(mainte->getLastDate(), "");
    ASSERT_TRUE(stepUntil([&] { return !mainte->getLastDate().empty(); }));
    ASSERT_TRUE(server->script("/mainte/get_mainte_last_date.php", R"([{"result": {"last_date": ""}}])"));
    ASSERT_TRUE(mainte->request());
    EXPECT_EQ(mainte->getLastDate(), "") << "emptied at once";
    // The date stays empty this time and cannot show that the reply has come, so the wait is for
    // the HTTP client to fall idle.
    ASSERT_TRUE(stepUntil([&] { return HttpClientEx::getInstance()->getRequestState() == HttpClientEx::kStateIdle; }));
    EXPECT_EQ(mainte->getLastDate(), "") << "an empty date keeps the waiters waiting";
}

}  // namespace
