/*
 * Exercises the loading layer beneath the data tables, then some helpers for dates, kinds and
 * skill factors. Tables take a whole JSON object through `initResponse` or part of a server reply
 * through `setValue`; cached tables pass through `TableCacheFile` first, which checks a signature
 * before it gives out any content. The tables, settings and clock are process-wide, so tests
 * destroy instances or restore values around their work. Payload tests that need a valid signature
 * stop early when no private key can be loaded.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "data/ini/EquipmentKindUtils.h"
#include "data/ini/FriendLevelRewardIni.h"
#include "data/ini/LockSettingIni.h"
#include "data/master/GameUtils.h"
#include "data/master/CharacterMaster.h"
#include "GenericRowValue.h"
#include "data/master/QuestMaster.h"
#include "data/master/SkillUtils.h"
#include "data/master/TableCacheFile.h"
#include "data/master/TableDocument.h"
#include "data/user/BaseUserData2.h"
#include "data/user/UserCharacter.h"
#include "data/user/UserCharacterBook.h"
#include "data/user/UserTutorial.h"
#include "engine/Settings.h"
#include "lib/DateTime.h"
#include "ServerCrypto.h"

namespace {

using datatest::json;

// Gives each test a QuestMaster that has loaded nothing. The destroy must come before the create,
// because `createInstance` leaves an existing instance in place and returns false.
class FrameworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        QuestMaster::destroyInstance();
        QuestMaster::createInstance();
        quest = QuestMaster::_instance;
    }
    void TearDown() override { QuestMaster::destroyInstance(); }
    // Borrowed from the singleton and not owned here; it is good only between SetUp and TearDown.
    QuestMaster* quest = nullptr;
};

TEST_F(FrameworkTest, AbsentIdGivesTheDefaultRowBeforeAndAfterALoad) {
    // The pointer is kept to show that the default row is the same object before and after a load,
    // not one made anew for each lookup.
    const QuestMasterValueEx* before = quest->getValueFromPrimaryKey(7);
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(before->quest_id(), 0);
    EXPECT_EQ(before->name(), "");
    engine::ValueMap table = json(R"({"update_time": 3, "a": {"quest_id": 1, "name": "x"}})");
    ASSERT_TRUE(quest->initResponse(table));
    EXPECT_EQ(quest->getValueFromPrimaryKey(7), before);
    EXPECT_EQ(quest->getValueFromPrimaryKey(1)->name(), "x");
}

TEST_F(FrameworkTest, MasterTableJsonCases) {
    struct Case {
        const char* table;
        bool result;
        // An empty object counts as no answer: it is refused and the state goes to empty. A table
        // with a stamp but no rows is a valid, loaded table.
        int state;
        int rows;
        // A refused load drops the rows yet keeps the previous stamp, here 9. An accepted load
        // without "update_time" sets the stamp to 0.
        int stamp;
    };
    // Each case starts from a table loaded with two rows and stamp 9.
    const Case cases[] = {
        {R"({"update_time": 5, "data_empty": 1})", true, BaseDataTable::kStateLoaded, 0, 5},
        {R"({"update_time": 5, "data_empty": 1, "1": {"quest_id": 1}})", true, BaseDataTable::kStateLoaded, 0, 5},
        {R"({"update_time": 6})", true, BaseDataTable::kStateLoaded, 0, 6},
        {R"({})", false, BaseDataTable::kStateEmpty, 0, 9},
        {R"({"update_time": 7, "x": {"quest_id": 4}, "y": [1], "z": "text"})", true, BaseDataTable::kStateLoaded, 1, 7},
        {R"({"update_time": 8, "x": {"name": "keyless"}})", true, BaseDataTable::kStateLoaded, 1, 8},
        {R"({"x": {"quest_id": 4}})", true, BaseDataTable::kStateLoaded, 1, 0},
    };
    // "data_empty" wins over any rows sent with it, so its second case ends with 0 rows. Members
    // that are arrays or text are passed over, leaving 1 row of the three members "x", "y" and
    // "z". A row without its key column is still filed and counted.
    for (const Case& c : cases) {
        engine::ValueMap first = json(R"({"update_time": 9, "a": {"quest_id": 1}, "b": {"quest_id": 2}})");
        // Reloading before each case makes leftovers visible: the stamp is 9 and quest 2 exists,
        // and no case brings a quest 2 of its own.
        ASSERT_TRUE(quest->initResponse(first));
        engine::ValueMap table = json(c.table);
        EXPECT_EQ(quest->initResponse(table), c.result) << c.table;
        EXPECT_EQ(quest->getLoadState(), c.state) << c.table;
        EXPECT_EQ(quest->getValueMax(), c.rows) << c.table;
        EXPECT_EQ(quest->getUpdateTime(), c.stamp) << c.table;
        EXPECT_EQ(quest->getValueFromPrimaryKey(2)->quest_id(), 0) << "no row of the first load survives";
    }
}

TEST_F(FrameworkTest, VectorCopyReplacesWhatTheOutputHeld) {
    engine::ValueMap table = json(R"({"update_time": 1, "b": {"quest_id": 20}, "a": {"quest_id": 10}})");
    quest->initResponse(table);
    // The output starts with five default rows, so a copy that appended would give seven and one
    // that only overwrote would leave five. The copied rows come in key order, 10 before 20.
    std::vector<QuestMasterValueEx> rows(5);
    quest->getValueToVector(rows);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].quest_id(), 10);
    EXPECT_EQ(rows[1].quest_id(), 20);
    // With an instance in place a second create fails and the existing one stays, so pointers to
    // it remain good.
    EXPECT_FALSE(QuestMaster::createInstance());
    EXPECT_EQ(QuestMaster::_instance, quest);
}

TEST(CacheFileTest, PathsFollowTheBuildVersion) {
    // The setting is shared by the whole process, so the old value is kept here and put back at
    // the end.
    const std::string old = engine::Settings::shared().buildVersion();
    engine::Settings::shared().setString("product.buildVersion", "10");
    LockSettingIni::destroyInstance();
    LockSettingIni::createInstance();
    EXPECT_EQ(LockSettingIni::_instance->makeCacheFilePath(), "ini/L2xvY2svc2V0dGluZ3YxMA==.dat");
    QuestMaster::createInstance();
    EXPECT_EQ(QuestMaster::_instance->makeCacheFilePath(), "master/cXVlc3RfbWFzdGVydjEw.dat");
    UserCharacter::createInstance();
    EXPECT_EQ(UserCharacter::_instance->makeCacheFilePath(), "") << "user tables have no cache";
    engine::Settings::shared().setString("product.buildVersion", "11");
    // The same instance now gives another path, so the build version is read at each call and not
    // fixed at creation. A file cached under one version is not looked up under another.
    EXPECT_NE(QuestMaster::_instance->makeCacheFilePath(), "master/cXVlc3RfbWFzdGVydjEw.dat");
    engine::Settings::shared().setString("product.buildVersion", old);
    LockSettingIni::destroyInstance();
    QuestMaster::destroyInstance();
    UserCharacter::destroyInstance();
}

TEST(CacheFileTest, PayloadsThatCannotVerifyAreRefused) {
    engine::ValueMap table;
    // The payloads are an empty text, a text that is not JSON, one field without the other in both
    // directions, and both fields with an "h" that does not verify. Each must fail without putting
    // anything into `table`.
    for (const char* payload : {"", "not json", R"({"r": "e30="})", R"({"h": "abc"})", R"({"r": "e30=", "h": "abc"})"}) {
        EXPECT_FALSE(TableCacheFile::openPayload("quest_master", payload, table)) << payload;
    }
    EXPECT_TRUE(table.empty());
}

// A payload as the server makes it, signed with the development key pair.
std::string signedPayload(const std::string& name, const std::string& tableJson) {
    ServerCrypto signer;
    // Without a readable key the result is an empty string, which the callers assert against, so a
    // missing key is told apart from a refused payload.
    if (!signer.loadPrivateKey(engine::Settings::shared().privateKeyFile())) return {};
    // The signature is taken over the table name together with the text, which binds a payload to
    // one table. The base64 text needs no JSON escaping, so the object can be put together by
    // hand.
    return "{\"r\":\"" + ServerCrypto::base64Encode(tableJson) + "\",\"h\":\"" +
           signer.signPayload(TableCacheFile::signedText(name, tableJson)) + "\"}";
}

// A table large enough to have its digest taken beside its parse opens as a small one does, and
// fails as one does: under another name, with its text changed, signed but cut off.
TEST(CacheFileTest, ALargeTableVerifiesAsASmallOneDoes) {
    // This local string hides the `json` helper for the rest of the test. It stays without its
    // closing brace, so it can serve below as the cut-off table, while `whole` is the complete
    // one.
    std::string json = "{\"update_time\":3";
    // Rows are added until the text passes the size limit by 1000 bytes, so the row count depends
    // on that constant. The lookup of quest 2000 below needs the loop to have got that far.
    for (int id = 1; json.size() < TableCacheFile::kDigestAsideBytes + 1000; ++id) {
        json += ",\"" + std::to_string(id) + "\":{\"quest_id\":" + std::to_string(id) + ",\"name\":\"quest " +
                std::to_string(id) + "\",\"actpt\":" + std::to_string(id % 9) + "}";
    }
    const std::string whole = json + "}";
    const std::string payload = signedPayload("quest_master", whole);
    ASSERT_FALSE(payload.empty()) << "no development key pair";
    TableDocument document;
    ASSERT_TRUE(TableCacheFile::openPayload("quest_master", payload, document));
    QuestMaster::destroyInstance();
    QuestMaster::createInstance();
    // The table is filled from the parsed document directly, with no value map in between.
    ASSERT_TRUE(static_cast<BaseDataTable*>(QuestMaster::_instance)->initResponse(document));
    EXPECT_EQ(QuestMaster::_instance->getUpdateTime(), 3);
    EXPECT_EQ(QuestMaster::_instance->getValueFromPrimaryKey(2000)->name(), "quest 2000");
    QuestMaster::destroyInstance();

    // One document is offered to all three refused openings and checked once at the end, so
    // content left behind by any of them would show.
    TableDocument refused;
    EXPECT_FALSE(TableCacheFile::openPayload("area_master", payload, refused)) << "another table's name";
    std::string changed = whole;
    // The change swaps one letter for another in the first matching name. The text keeps its
    // length and is still valid JSON, so the signature is what has to refuse it.
    changed[changed.find("quest 77")] = 'Q';
    // The tail starts at the quote that closes "r", so the original signature is carried over
    // unchanged behind the altered text.
    const std::string forged = "{\"r\":\"" + ServerCrypto::base64Encode(changed) + payload.substr(payload.find("\",\"h\""));
    EXPECT_FALSE(TableCacheFile::openPayload("quest_master", forged, refused)) << "a changed text";
    // Here the signature is right for the text, which leaves the missing closing brace as the
    // reason to refuse.
    EXPECT_FALSE(TableCacheFile::openPayload("quest_master", signedPayload("quest_master", json), refused))
        << "signed, but cut off";
    EXPECT_FALSE(refused.isObject());
}

// A batch gives every opening what one openPayload of its own would, whichever thread opened it,
// and hands them out in the batch's order: enough payloads for every helper, some forged (signed
// for another table), some absent, half of them asked for as value maps, a third filled on the
// thread that opened them (once each, and before they are handed out).
TEST(CacheFileTest, ABatchOpensEachPayloadAsOneOpeningWouldInItsOrder) {
    // The remainders used below overlap in many ways over 60 openings. Opening 0 is good, wants
    // values and may be filled; 4 is signed for another table; 6 has no payload; 34 would fail on
    // both counts. In all 41 open, and 13 of those are filled.
    constexpr int kCount = 60;
    // Sized once and not grown later, because the openings keep pointers to its strings until
    // `openAll` is done.
    std::vector<std::string> payloads(kCount);
    std::vector<TableCacheFile::Opening> batch(kCount);
    for (int i = 0; i < kCount; ++i) {
        const std::string name = "table_" + std::to_string(i);
        const std::string tableJson = "{\"update_time\":" + std::to_string(i) + ",\"1\":{\"id\":" + std::to_string(i) + "}}";
        payloads[i] = signedPayload(i % 5 == 4 ? "another_table" : name, tableJson);
        ASSERT_FALSE(payloads[i].empty()) << "no development key pair";
        batch[i].name = name;
        // A null pointer stands for an absent payload and must simply end as not opened.
        batch[i].payload = i % 7 == 6 ? nullptr : &payloads[i];
        batch[i].wantsValues = i % 2 == 0;
        batch[i].fillsAnywhere = i % 3 == 0;
    }
    // What each fill read, by opening; -1 where none ran. Each slot is written by one fill only.
    std::vector<int> filledIds(kCount, -1);
    // Fills may run on several threads at once, so the count is atomic. The two vectors below are
    // plain, which relies on the handing-out callback not running concurrently with itself.
    std::atomic<int> fills{0};
    std::vector<int> order;
    std::vector<int> filledBeforeHandedOut;
    TableCacheFile::openAll(
        batch,
        [&](TableCacheFile::Opening& opening) {
            // The index comes from the address, so both callbacks must be given the elements of
            // `batch` themselves and not copies.
            const int i = static_cast<int>(&opening - batch.data());
            order.push_back(i);
            // The slot already holds its id at this point only if the fill ran to its end before
            // the opening was handed out.
            if (opening.filled && filledIds[i] == i) filledBeforeHandedOut.push_back(i);
        },
        [&](TableCacheFile::Opening& opening) {
            const int i = static_cast<int>(&opening - batch.data());
            ++fills;
            EXPECT_TRUE(opening.opened);
            // `wantsValues` decides which form holds the table, so reading the other one would
            // find nothing.
            filledIds[i] = opening.wantsValues ? opening.values.at("1").asValueMap().at("id").asInt()
                                               : opening.document.root()["1"]["id"].GetInt();
        });
    std::vector<int> expectedOrder(kCount), expectedFilled;
    for (int i = 0; i < kCount; ++i) {
        expectedOrder[i] = i;
        // Three conditions meet here: a fill is allowed, the signature fits the name, and a
        // payload exists. Opening 9 is ruled out by its signature and opening 6 by its missing
        // payload.
        if (i % 3 == 0 && i % 5 != 4 && i % 7 != 6) expectedFilled.push_back(i);
    }
    EXPECT_EQ(order, expectedOrder);
    EXPECT_EQ(filledBeforeHandedOut, expectedFilled);
    EXPECT_EQ(fills.load(), static_cast<int>(expectedFilled.size())) << "one fill per opening that opened";
    for (int i = 0; i < kCount; ++i) {
        const TableCacheFile::Opening& opening = batch[i];
        const bool opens = i % 5 != 4 && i % 7 != 6;
        EXPECT_EQ(opening.opened, opens) << opening.name;
        EXPECT_EQ(opening.filled, opens && opening.fillsAnywhere) << opening.name;
        // A failed opening leaves both forms empty and is not filled, even if `fillsAnywhere` was
        // set.
        if (!opens) {
            EXPECT_FALSE(opening.document.isObject()) << opening.name;
            EXPECT_TRUE(opening.values.empty()) << opening.name;
            EXPECT_EQ(filledIds[i], -1) << opening.name;
        } else if (opening.wantsValues) {
            // An opening holds the value map or the document, not both.
            EXPECT_FALSE(opening.document.isObject()) << opening.name;
            ASSERT_EQ(opening.values.count("update_time"), 1u) << opening.name;
            EXPECT_EQ(opening.values.at("update_time").asInt(), i);
            EXPECT_EQ(opening.values.at("1").asValueMap().at("id").asInt(), i);
        } else {
            ASSERT_TRUE(opening.document.isObject()) << opening.name;
            EXPECT_TRUE(opening.values.empty()) << opening.name;
            EXPECT_EQ(opening.document.root()["1"]["id"].GetInt(), i);
        }
    }
}

TEST(RuleTableTest, TableObjectCases) {
    FriendLevelRewardIni::destroyInstance();
    FriendLevelRewardIni::createInstance();
    FriendLevelRewardIni* rewards = FriendLevelRewardIni::_instance;
    // A rule table maps its keys to plain texts instead of row objects, so it needs its own check
    // of the load cases.
    engine::ValueMap loaded = json(R"({"update_time": 3, "1": "0:10"})");
    EXPECT_TRUE(rewards->initResponse(loaded));
    EXPECT_EQ(rewards->getItemFormat(1, 1), (std::vector<std::string>{"0:10"}));

    // A table declared empty is a successful load: the old rule goes and the stamp moves to 5.
    engine::ValueMap empty = json(R"({"update_time": 5, "data_empty": 1})");
    EXPECT_TRUE(rewards->initResponse(empty));
    EXPECT_EQ(rewards->getLoadState(), BaseDataTable::kStateLoaded);
    EXPECT_EQ(rewards->getUpdateTime(), 5);
    EXPECT_TRUE(rewards->getItemFormat(0, 99).empty()) << "emptied, and setValue is not called";

    // An object without members is refused, and the stamp stays at the 5 of the load before.
    engine::ValueMap none;
    EXPECT_FALSE(rewards->initResponse(none));
    EXPECT_EQ(rewards->getLoadState(), BaseDataTable::kStateEmpty);
    EXPECT_EQ(rewards->getUpdateTime(), 5);
    FriendLevelRewardIni::destroyInstance();
}

TEST(UserTableTest, RefreshFromAReply) {
    UserCharacter::destroyInstance();
    UserCharacter::createInstance();
    UserCharacter* table = UserCharacter::_instance;
    engine::ValueMap bulk = json(R"({"update_time": 1, "1": {"u_id": 1}, "2": {"u_id": 2}})");
    ASSERT_TRUE(table->initResponse(bulk));

    // The reply is searched for the given key, and a reply about something else must not clear the
    // table.
    table->setValue(json(R"({"other": {"1": {"u_id": 5}}})"), "character");
    EXPECT_EQ(table->getValueMax(), 2) << "a reply without the key changes nothing";

    // The part under the key replaces all rows: 1 and 2 go, 5 and 6 come in, and the number under
    // "c" is skipped. The count stays at 2, so the lookups are what show the change.
    table->setValue(json(R"({"character": {"a": {"u_id": 5}, "b": {"u_id": 6}, "c": 3}})"), "character");
    EXPECT_EQ(table->getValueMax(), 2);
    EXPECT_EQ(table->getValueFromPrimaryKey(5)->u_id(), 5);
    EXPECT_EQ(table->getValueFromPrimaryKey(1)->u_id(), 0);

    // If the key is there but holds no object, the rows are cleared all the same. That differs
    // from a missing key, which changes nothing.
    for (const char* reply : {R"({"character": [1, 2]})", R"({"character": 7})"}) {
        table->setValue(json(reply), "character");
        EXPECT_EQ(table->getValueMax(), 0) << reply;
        EXPECT_EQ(table->getLoadState(), BaseDataTable::kStateLoaded) << "a refresh keeps the state";
    }

    // The key argument wins over the id in the row: the row says 3 but is found, and later
    // deleted, under 9.
    table->setValue(9, json(R"({"u_id": 3})"));
    EXPECT_EQ(table->getValueFromPrimaryKey(9)->u_id(), 3) << "filed under the given key";
    table->delValue(9);
    EXPECT_EQ(table->getValueFromPrimaryKey(9)->u_id(), 0);
    UserCharacter::destroyInstance();
    // The rows it took entered the book, which read the master.
    UserCharacterBook::destroyInstance();
    CharacterMaster::destroyInstance();
}

TEST(UserTableTest, OneRecordTable) {
    UserTutorial::destroyInstance();
    UserTutorial::createInstance();
    UserTutorial* tutorial = UserTutorial::_instance;
    // Before a load a one-record table gives null, unlike the keyed tables with their default row,
    // so its callers must check.
    EXPECT_EQ(tutorial->getValue(), nullptr);
    // In a bulk load the record sits one level down, under the member "1".
    engine::ValueMap bulk = json(R"({"update_time": 1, "1": {"own_id": 4, "main_step": 2, "sub1_flags": 6}})");
    ASSERT_TRUE(tutorial->initResponse(bulk));
    ASSERT_NE(tutorial->getValue(), nullptr);
    EXPECT_EQ(tutorial->getValue()->own_id, 4);
    EXPECT_EQ(tutorial->getValue()->sub1_flags, 6);
    EXPECT_EQ(tutorial->getValue()->sub2_flags, 0);
    // A reply carries the record as the table JSON itself.
    tutorial->setValue(json(R"({"tutorial": {"own_id": 4, "main_step": 9}})"), "tutorial");
    EXPECT_EQ(tutorial->getValue()->main_step, 9);
    // The new record replaces the old one whole: "sub1_flags" was 6, is missing from the reply and
    // so reads 0.
    EXPECT_EQ(tutorial->getValue()->sub1_flags, 0);
    UserTutorial::destroyInstance();
}

// A table that keeps an index of pointers into its rows, as the stock tables do.
class IndexedTable : public BaseUserData2<GenericRowValue, int> {
public:
    void setValueData(const engine::ValueMap& row) override { fileRow(row, "item_id"); }
    std::string getTableName() override { return "user_item"; }
    // The index does not own the rows, so it has to be emptied when they go, or it would keep
    // dangling pointers.
    void deleteMember() override { index.clear(); }
    // Runs over the rows the table already holds, so the index is built from the stored objects.
    bool createMember() override {
        for (const auto& [key, row] : getValue()) index.insert(row.get());
        return true;
    }
    // Stores the address of the argument, which matches only if the table passes in its stored row
    // and not a temporary copy.
    void createMemberFromValue(const GenericRowValue& row) override { index.insert(&row); }
    void deleteMemberFromValue(const GenericRowValue& row) override { index.erase(&row); }

    // Whether every index entry is a row the table holds now.
    bool indexMatchesRows() const {
        // Comparing the two sets whole catches a stale pointer as well as a row that was never
        // indexed.
        std::set<const GenericRowValue*> rows;
        for (const auto& [key, row] : getValue()) rows.insert(row.get());
        return rows == index;
    }
    std::set<const GenericRowValue*> index;
};

TEST(UserTableTest, ARefreshRebuildsTheIndexOverTheRowsItKeeps) {
    IndexedTable table;
    engine::ValueMap bulk = json(R"({"1": {"item_id": 1}, "2": {"item_id": 2}})");
    ASSERT_TRUE(table.initResponse(bulk));
    EXPECT_TRUE(table.indexMatchesRows());
    // Two rows of one key: the second replaces the first, which leaves the index with it.
    table.setValue(json(R"({"item": {"a": {"item_id": 3, "num": 1}, "b": {"item_id": 3, "num": 2}, "c": {"item_id": 4}}})"),
                   "item");
    // Three rows came in under two keys, 3 and 4, so two must remain, and key 3 must give the
    // later row with "num" 2.
    EXPECT_TRUE(table.indexMatchesRows());
    EXPECT_EQ(table.index.size(), 2u);
    EXPECT_EQ(table.getValueFromPrimaryKey(3)->getInt("num"), 2);
    // Replacing a single row has to take the old address out of the index and put the new one in.
    table.setValue(4, json(R"({"item_id": 4, "num": 7})"));
    EXPECT_TRUE(table.indexMatchesRows());
    table.delValue(3);
    EXPECT_TRUE(table.indexMatchesRows());
    // Reads through the indexed pointers themselves; an id below 3 would be a row from the first
    // load.
    for (const GenericRowValue* row : table.index) EXPECT_GE(row->getInt("item_id"), 3);
}

class GameUtilsTest : public ::testing::Test {
protected:
    // Puts the fixed time back to 0 so that it does not carry over into other tests.
    void TearDown() override { GameUtils::setFixedNow(0); }
    static long at(const char* text) { return static_cast<long>(qfn::DateTime::toUnixTime(text)); }
};

TEST_F(GameUtilsTest, CheckDateWindows) {
    const long now = at("2026-06-10 12:00:00");
    GameUtils::setFixedNow(now);
    struct Case {
        long start;
        long end;
        bool open;
    };
    // A start or end of 0 or less stands for no date. Two absent dates mean open, and an absent
    // start with a later end is open too. A real start with an end of 0 is closed, so a missing
    // end does not mean without limit. The start second is inside the window and the end second is
    // outside it.
    const Case cases[] = {
        {0, 0, true},           {-5, 0, true},           {0, now + 1, true},       {0, now, false},
        {now - 100, 0, false},  {now, now + 10, true},   {now - 10, now, false},   {now + 1, now + 10, false},
        {now - 10, now + 1, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameUtils::checkDate(c.start, c.end), c.open) << c.start - now << " " << c.end - now;
    }
    // `checkPrevDate` holds only for a time still ahead, so it is false at the very second.
    EXPECT_FALSE(GameUtils::checkPrevDate(0));
    EXPECT_TRUE(GameUtils::checkPrevDate(now + 1));
    EXPECT_FALSE(GameUtils::checkPrevDate(now));
    // `checkAfterDate` asks whether the time plus an offset has been reached. Now with offset 0
    // has; 5 seconds ago plus 6 has not, being one second ahead. A time of 0 is false whatever the
    // offset.
    EXPECT_FALSE(GameUtils::checkAfterDate(0, -100));
    EXPECT_TRUE(GameUtils::checkAfterDate(now, 0));
    EXPECT_FALSE(GameUtils::checkAfterDate(now - 5, 6));
    EXPECT_EQ(GameUtils::convertViewDate(at("2024-01-05 09:03:07")), "2024-01-05 09:03:07");
}

TEST_F(GameUtilsTest, WeekdaysAndTimeLeft) {
    const long saturday = at("2026-06-13 12:00:00");
    GameUtils::setFixedNow(saturday);
    // An empty weekday list sets no limit. Saturday is day 6, so it passes {0, 6} and fails the
    // list from 1 to 5.
    EXPECT_TRUE(GameUtils::checkWeek({}));
    EXPECT_TRUE(GameUtils::checkWeek({0, 6}));
    EXPECT_FALSE(GameUtils::checkWeek({1, 2, 3, 4, 5}));
    // The first number is the unit, from 0 for days to 3 for seconds, and the text is the whole
    // count in the largest unit that fits. 86399 seconds fall one short of a day and give 23
    // hours; 90000 give 1 day with the rest dropped. Times already past use the same units and
    // round toward zero, so -61 gives -1 minute.
    const std::pair<long, std::pair<int, std::string>> cases[] = {
        {90000, {0, "1"}}, {86400, {0, "1"}}, {86399, {1, "23"}}, {3600, {1, "1"}}, {3599, {2, "59"}},
        {60, {2, "1"}},    {59, {3, "59"}},   {0, {3, "0"}},      {-61, {2, "-1"}}, {-3600, {1, "-1"}},
    };
    for (const auto& [left, expected] : cases) EXPECT_EQ(GameUtils::getViewEndDate(saturday + left), expected) << left;
}

TEST(EquipmentKindUtilsTest, NamesAndValuesOutsideTheTables) {
    EXPECT_STREQ(EquipmentKindUtils::getKindName(1), "ソード");
    EXPECT_STREQ(EquipmentKindUtils::getKindName(PHPDefine::kEquipmentKindAxe), "アックス");
    EXPECT_STREQ(EquipmentKindUtils::getKindContentName(5), "日本刀");
    EXPECT_STREQ(EquipmentKindUtils::getKindContentName(10), "ハンマー");
    // Numbers outside the tables must give an empty text and not null, since a null pointer would
    // fail this comparison. The two tables have different ranges: 4 is already outside the kind
    // names, while 10 still has a content name.
    for (int outside : {0, 4, -1}) EXPECT_STREQ(EquipmentKindUtils::getKindName(outside), "") << outside;
    for (int outside : {0, 11}) EXPECT_STREQ(EquipmentKindUtils::getKindContentName(outside), "") << outside;
}

TEST(SkillUtilsTest, CorrectionMaps) {
    // The neutral map has an entry of 1.0 for each of its three targets, so multiplying by it
    // changes nothing.
    SkillUtils::SkillCorrectMap neutral = SkillUtils::getInitSkillCorrectMap();
    ASSERT_EQ(neutral.size(), 3u);
    for (const auto& [target, factor] : neutral) EXPECT_FLOAT_EQ(factor, 1.0f);
    // Three different factors show which argument goes to which target: the second one, 2.0, must
    // land on kind 2.
    SkillUtils::SkillCorrectMap map = SkillUtils::createSkillCorrectMap(0.5f, 2.0f, 3.0f);
    EXPECT_FLOAT_EQ(map[PHPDefine::kSkillCorrectTargetKind2], 2.0f);
}

}  // namespace
