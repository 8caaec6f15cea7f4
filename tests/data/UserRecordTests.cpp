/*
 * Drives the player's account and status tables, and the rule tables they consult, against a
 * scripted server. A test either loads a table through the server or hands a parsed row straight
 * to setValue, then reads it back through the value record. Request tests follow one path: script
 * a reply where the default will not do, send, step frames until a condition holds, answer the
 * popup if the send failed, then check the record and the body the server received. The tables are
 * singletons, so a rule table loaded twice in one test is the same object with new contents.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "core/HttpClientEx.h"
#include "data/ini/DataIniFileManager.h"
#include "data/ini/UserExpTableIni.h"
#include "data/ini/UserStatusPointTableIni.h"
#include "data/ini/UserVipRankIni.h"
#include "data/user/UserAvatar.h"
#include "data/user/UserCharacter.h"
#include "data/user/UserData.h"
#include "data/user/UserEquipment.h"
#include "data/user/UserItem.h"
#include "data/user/UserStatus.h"
#include "engine/Log.h"
#include "lib/DateTime.h"
#include "lib/JSON.h"
#include "ui/RegistManager.h"

namespace {

constexpr const char* kPartyPath = "/user/update_user_data_party_id.php";
constexpr const char* kStatusPath = "/user/status_conf.php";

using datatest::json;

class UserRecordTest : public datatest::ServerTest {
protected:
    // Callers dereference the result unchecked, so a row has to be loaded or set first. It is
    // fetched at each call, so a check after a reply does not lean on a pointer taken earlier.
    UserDataValueEx* record() { return UserData::getInstance()->getValue(); }
    UserStatusValueEx* status() { return UserStatus::getInstance()->getValue(); }
    // Decodes the body of one request on the path, counted from 0. Asking for a request that has
    // not arrived fails at the at(), so wait for its effect with stepUntil first.
    engine::ValueMap sent(const std::string& path, size_t index = 0) {
        return qfn::JSON::decodeObjectFromString(server->received(path).at(index).data);
    }
    // The state belongs to the one shared client and not to a given request, so this tells
    // something only while a single failure is being awaited.
    bool failed() const { return HttpClientEx::getInstance()->getRequestState() == HttpClientEx::kStateFailed; }
    // Loads a rule table from a table object.
    template <class T>
    T* rule(const std::string& text) {
        // The instance is made once and later calls load into it again. That is why a pointer from
        // the first call can be used to see what a second load changed.
        if (!T::_instance) T::createInstance();
        engine::ValueMap table = json(text);
        T::_instance->initResponse(table);
        return T::_instance;
    }
};

// The numbers in the fixture's row are distinct apart from the two stone counts, so a getter that
// reads a neighbour's column gives a wrong value here.
TEST_F(UserRecordTest, TheAccountRecordReadsEveryColumnOfItsRow) {
    ASSERT_TRUE(loadUserTable(UserData::getInstance()));
    const UserDataValueEx* r = record();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->getOwnId(), 1001);
    EXPECT_EQ(r->getGameMoney(), 5000);
    EXPECT_EQ(r->getLoginCnt(), 12);
    EXPECT_EQ(r->getConLoginCnt(), 3);
    // The expected dates go through toUnixTime instead of being written as numbers, so the test
    // fixes no time zone offset of its own.
    EXPECT_EQ(r->getLoginDate(), qfn::DateTime::toUnixTime("2024-04-01 10:00:00"));
    EXPECT_EQ(r->getRegistDate(), qfn::DateTime::toUnixTime("2024-01-15 09:30:00"));
    EXPECT_EQ(r->getCidUnique(), "fixture-cid-unique");
    EXPECT_EQ(r->getCtype(), "android");
    EXPECT_TRUE(r->getUpdateFlg());
    EXPECT_EQ(r->getName(), "フィクスチャ");
    EXPECT_EQ(r->getRingNum(), 30);
    EXPECT_EQ(r->getCharacterMax(), 100);
    EXPECT_EQ(r->getItemMax(), 200);
    EXPECT_EQ(r->getFriendPoint(), 250);
    EXPECT_EQ(r->getPartyId(), 1);
    EXPECT_EQ(r->getNowMonthPurchase(), 7000);
    EXPECT_FALSE(r->getFirstGosutiniExchange());
    EXPECT_EQ(r->getWord(), "よろしく");
    EXPECT_EQ(r->getUuid(), "fixture-returning");
    EXPECT_EQ(r->getUniqid(), "fixture-uniqid");
    EXPECT_EQ(r->getRealMoneyPoint(), 120);
    EXPECT_EQ(r->getPayStone(), 0);
    EXPECT_EQ(r->getFreeStone(), 0);

    // A row without its columns reads zeros, empty texts and -1 for dates.
    UserData::_instance->setValue(json(R"({"own_id": 3})"));
    // The pointer r is not used after setValue; record() asks for the current one.
    EXPECT_EQ(record()->getGameMoney(), 0);
    EXPECT_EQ(record()->getName(), "");
    EXPECT_EQ(record()->getLoginDate(), -1);
}

TEST_F(UserRecordTest, EachSetterCopiesOneValueOfAReply) {
    UserData* data = UserData::getInstance();
    const engine::ValueMap reply = json(R"({"game_money": 11, "friend_point": 12, "ring": 13, "point": 14,
                                            "character_max": 15, "item_max": 16})");
    data->setGameMoney(reply, "game_money");  // before a load: nothing to write, nothing breaks
    // Two columns have another name in the reply: ring_num is filled from "ring" and
    // real_money_point from "point". This is why the setters take the key as an argument.
    data->setValue(json(R"({"game_money": 1, "friend_point": 2, "ring_num": 3, "real_money_point": 4,
                            "character_max": 5, "item_max": 6})"));
    // Pairs a setter with the getter that shows its effect, through member pointers. The before
    // value is the one in the row just set, the after value the one in the reply.
    struct Case {
        void (UserData::*setter)(const engine::ValueMap&, const std::string&);
        const char* key;
        int (UserDataValueEx::*read)() const;
        int before;
        int after;
    };
    const Case cases[] = {
        {&UserData::setGameMoney, "game_money", &UserDataValueEx::getGameMoney, 1, 11},
        {&UserData::setFriendPoint, "friend_point", &UserDataValueEx::getFriendPoint, 2, 12},
        {&UserData::setRing, "ring", &UserDataValueEx::getRingNum, 3, 13},
        {&UserData::setRealMoneyPoint, "point", &UserDataValueEx::getRealMoneyPoint, 4, 14},
        {&UserData::setCharacterMax, "character_max", &UserDataValueEx::getCharacterMax, 5, 15},
        {&UserData::setItemMax, "item_max", &UserDataValueEx::getItemMax, 6, 16},
    };
    // The empty reply has to come first, while the old value is still there to be kept. For the
    // rings, 3 stays 3 after the empty reply and becomes 13 after the real one.
    for (const Case& c : cases) {
        (data->*c.setter)(engine::ValueMap(), c.key);
        EXPECT_EQ((record()->*c.read)(), c.before) << c.key << ": a reply without the key changes nothing";
        (data->*c.setter)(reply, c.key);
        EXPECT_EQ((record()->*c.read)(), c.after) << c.key;
    }
    // The first argument is read back as the paid stones, and the point total becomes the sum: 30
    // + 12 = 42, in place of the 14 left by the loop.
    record()->setStones(30, 12);
    EXPECT_EQ(record()->getRealMoneyPoint(), 42);
    EXPECT_EQ(record()->getPayStone(), 30);
}

TEST_F(UserRecordTest, TheVipRankIsTheLastRankWhoseTotalThePurchasesReach) {
    // The ranks share the table with update_time and active, which must not be taken for ranks.
    // Ranks 2 to 5 give only a total.
    UserVipRankIni* vip = rule<UserVipRankIni>(R"({"update_time": 1, "active": 1,
        "1": {"name": "a", "total": 1000, "exp_bonus": 0.5}, "2": {"total": 5000}, "3": {"total": 10000},
        "4": {"total": 30000}, "5": {"total": 50000}})");
    EXPECT_TRUE(vip->isActive());
    EXPECT_EQ(vip->getRanks().at(1).name, "a");
    EXPECT_FLOAT_EQ(vip->getRanks().at(1).expBonus, 0.5f);
    UserData* data = UserData::getInstance();
    EXPECT_EQ(data->getVipRank(), 0) << "no record yet";
    // A purchase of 7000 reaches 1000 and 5000 but not 10000, so the rank is 2. The comparison
    // includes the total itself: 1000 gives rank 1 and 50000 rank 5, while 999 falls short of the
    // first and gives 0.
    const std::pair<int, int> cases[] = {{7000, 2}, {999, 0}, {1000, 1}, {50000, 5}, {0, 0}};
    for (const auto& [purchase, rank] : cases) {
        data->setValue(json(R"({"now_month_purchase": )" + std::to_string(purchase) + "}"));
        EXPECT_EQ(data->getVipRank(), rank) << purchase;
    }
    // The walk does not stop at a rank that fails.
    rule<UserVipRankIni>(R"({"1": {"total": 1000}, "2": {"total": 9000}, "3": {"total": 6000}})");
    // 7000 reaches rank 1 (1000), misses rank 2 (9000) and reaches rank 3 (6000). Stopping at the
    // first miss would answer 1.
    data->setValue(json(R"({"now_month_purchase": 7000})"));
    EXPECT_EQ(data->getVipRank(), 3);
    // A later load reaches the ranks the first one held.
    rule<UserVipRankIni>(R"({"active": 0, "1": {"total": 8000}, "2": {"total": 9000}})");
    // The purchases are still 7000, below both 8000 and 9000. Had rank 3 been left over from the
    // previous table, its 6000 would still give 3.
    EXPECT_EQ(data->getVipRank(), 0);
    EXPECT_FALSE(vip->isActive());
    EXPECT_EQ(vip->getRanks().count(3), 0u);
}

TEST_F(UserRecordTest, BoxChecksAndTheDebugUser) {
    UserData* data = UserData::getInstance();
    engine::ValueMap table = json(R"({"1": {"state": 1, "character_max": 2}})");
    // initResponse takes a whole table, with the row under a key, whereas setValue below takes the
    // bare row.
    ASSERT_TRUE(data->initResponse(table));
    EXPECT_TRUE(data->isDebugUser());
    data->setValue(json(R"({"state": 0, "character_max": 2})"));
    EXPECT_FALSE(data->isDebugUser());

    UserCharacter::createInstance();
    EXPECT_TRUE(data->checkCharacterGet());
    // Two characters fill the limit of 2. The question is whether one more fits, so an equal count
    // already refuses, and raising the limit to 3 opens the box again.
    UserCharacter::_instance->setValue(json(R"({"a": {"u_id": 1}, "b": {"u_id": 2}})"));
    EXPECT_FALSE(data->checkCharacterGet()) << "two of two";
    data->setCharacterMax(json(R"({"character_max": 3})"), "character_max");
    EXPECT_TRUE(data->checkCharacterGet());

    UserEquipment::createInstance();
    UserAvatar::createInstance();
    // The account row sets no limit for equipment or avatars, yet 499 of each pass and 500 do not,
    // so these two boxes hold 500 whatever the row says. Each row gets its own id so that the
    // count really grows.
    for (int uId = 1; uId <= 499; ++uId) {
        UserEquipment::_instance->setValue(uId, engine::ValueMap{{"u_id", engine::Value(uId)}});
        UserAvatar::_instance->setValue(uId, engine::ValueMap{{"u_id", engine::Value(uId)}});
    }
    EXPECT_TRUE(data->checkEquipmentGet());
    EXPECT_TRUE(data->checkAvatarGet());
    UserEquipment::_instance->setValue(500, engine::ValueMap{{"u_id", engine::Value(500)}});
    UserAvatar::_instance->setValue(500, engine::ValueMap{{"u_id", engine::Value(500)}});
    EXPECT_FALSE(data->checkEquipmentGet());
    EXPECT_FALSE(data->checkAvatarGet());
}

TEST_F(UserRecordTest, ThePartyChangesOnlyWithTheReply) {
    ASSERT_TRUE(loadUserTable(UserData::getInstance()));
    // The account store refuses a party outside 1 to 10; the reply is the client's to store.
    ASSERT_TRUE(server->script(kPartyPath, R"([{"result": {"party_id": 0}}])"));
    ASSERT_TRUE(UserData::_instance->setPartyIdRequest(0));
    EXPECT_EQ(record()->getPartyId(), 1) << "not before the reply";
    ASSERT_TRUE(stepUntil([&] { return record()->getPartyId() == 0; })) << "a reply with 0 stores 0";
    EXPECT_EQ(sent(kPartyPath)["party_id"].asInt(), 0);

    // A reply with a code fails the request. The record must then keep the 0 stored by the first
    // reply, not take the 4 that was asked for.
    ASSERT_TRUE(server->script(kPartyPath, R"([{"code": 3}])"));
    ASSERT_TRUE(UserData::_instance->setPartyIdRequest(4));
    ASSERT_TRUE(stepUntil([&] { return failed(); }));
    // The party is read after the popup is answered, so the check covers giving the request up as
    // well as the failure itself.
    ASSERT_TRUE(answerPopup("UnexpectedErrorPopup", "button_title"));
    EXPECT_EQ(record()->getPartyId(), 0);
}

TEST_F(UserRecordTest, StatusPointCostsComeFromTheRangeOfTheNextValue) {
    // The rows have arbitrary keys and come out of order, and "c" is not an object at all. Only
    // min and max may decide which row applies.
    rule<UserStatusPointTableIni>(R"({"update_time": 1, "b": {"min": 11, "max": 20, "use_point": 2},
                                      "a": {"min": 1, "max": 10, "use_point": 1}, "c": 5})");
    UserStatus* table = UserStatus::getInstance();
    // The cost is looked up for the value plus one. From 10 the next value is 11, in the range 11
    // to 20, so it costs 2; from 9 it is 10, which costs 1. From 20 and -1 the next values, 21 and
    // 0, lie in no range and give 0.
    const std::pair<int, int> costs[] = {{10, 2}, {9, 1}, {0, 1}, {19, 2}, {20, 0}, {-1, 0}};
    for (const auto& [value, cost] : costs) EXPECT_EQ(table->getUseStatusPt(value), cost) << value;
    // The second argument is the points at hand, and having exactly the cost is enough. A cost of
    // 0 means no range applies, so it refuses even 99 points instead of passing as free.
    EXPECT_FALSE(table->isStatusAdd(10, 1));
    EXPECT_TRUE(table->isStatusAdd(10, 2));
    EXPECT_FALSE(table->isStatusAdd(20, 99)) << "nothing covers it";
    // A load sets the rows anew.
    rule<UserStatusPointTableIni>(R"({"a": {"min": 1, "max": 5, "use_point": 7}})");
    // The next value, 10, is now outside 1 to 5, so the earlier cost of 1 must be gone. From 4 the
    // next value is 5, the last one covered.
    EXPECT_EQ(table->getUseStatusPt(9), 0);
    EXPECT_EQ(table->getUseStatusPt(4), 7);
}

TEST_F(UserRecordTest, StatusRequestsThatNeedNothingSendNothing) {
    UserStatus* table = UserStatus::getInstance();
    // Adding nothing counts as success, while degree 0 is refused. A true result therefore does
    // not prove that a request went out.
    EXPECT_TRUE(table->statusConfRequest(0, 0, 0));
    EXPECT_FALSE(table->statusDegreeConfRequest(0));
    // Stepping some frames gives a request sent by mistake the time to reach the server before the
    // list is checked.
    frames.step(3);
    EXPECT_TRUE(server->received().empty());
}

TEST_F(UserRecordTest, SpentStatusPointsAreTheReplysAndComeBackWhenGivenUp) {
    ASSERT_TRUE(loadUserTable(UserStatus::getInstance()));
    UserStatus* table = UserStatus::_instance;
    // The arguments are amounts to add, not new totals: one to magic here, and further down two to
    // chant and one to inte.
    ASSERT_TRUE(table->statusConfRequest(1, 0, 0));
    // The status screen writes what it shows once it has sent.
    status()->setStatusPoints(11, 9, 14, 4);
    // The account's magic 10 to 11 costs 2 of its 5 points (30 spent before).
    ASSERT_TRUE(stepUntil([&] { return server->received(kStatusPath).size() == 1 && status()->getUseStatusPt() == 32; }));
    EXPECT_EQ(sent(kStatusPath)["magic"].asInt(), 1);
    EXPECT_EQ(sent(kStatusPath)["chant"].asInt(), 0);
    EXPECT_EQ(status()->getMagic(), 11);
    // The screen wrote 4 points left, but the reply's count stands: 5 - 2 = 3.
    EXPECT_EQ(status()->getStatusPt(), 3);

    // An HTTP error raises HttpConnectErrorPopUp, while a reply with a code raises
    // UnexpectedErrorPopup, so the popup answered below has to match the script.
    ASSERT_TRUE(server->script(kStatusPath, R"([{"http": 500}])"));
    ASSERT_TRUE(table->statusConfRequest(0, 2, 1));
    // These writes come after the send, so undoing it has to bring back what the record held
    // before them: chant from 11 to 9, inte from 15 to 14 and the points from 0 to 3.
    status()->setStatusPoints(11, 11, 15, 0);
    ASSERT_TRUE(stepUntil([&] { return failed(); }));
    ASSERT_TRUE(answerPopup("HttpConnectErrorPopUp", "button_title"));
    EXPECT_EQ(status()->getChant(), 9) << "the screen's writes are undone too";
    EXPECT_EQ(status()->getInte(), 14);
    EXPECT_EQ(status()->getStatusPt(), 3);
}

TEST_F(UserRecordTest, OnlyARecordUnderStatusReplacesTheStatus) {
    ASSERT_TRUE(loadUserTable(UserStatus::getInstance()));
    // The status here is a list where a record is expected. The request still ends normally, and
    // the list is passed over.
    ASSERT_TRUE(server->script(kStatusPath, R"([{"result": {"status": [1, 2]}}])"));
    ASSERT_TRUE(UserStatus::_instance->statusConfRequest(1, 0, 0));
    // No value is expected to change, so the client going idle is what marks the end of the
    // request.
    ASSERT_TRUE(stepUntil([&] { return HttpClientEx::getInstance()->getRequestState() == HttpClientEx::kStateIdle; }));
    ASSERT_NE(status(), nullptr);
    EXPECT_EQ(status()->getMagic(), 10);
}

TEST_F(UserRecordTest, ResetAndDegreeRefreshTheirTables) {
    // The reset's reply touches all three tables, so each needs its rows before the request goes
    // out.
    ASSERT_TRUE(loadUserTable(UserData::getInstance()));
    ASSERT_TRUE(loadUserTable(UserStatus::getInstance()));
    ASSERT_TRUE(loadUserTable(UserItem::getInstance()));
    // Taken before the request, because the cost is checked as a difference of 10 stones.
    const int stones = record()->getRealMoneyPoint();
    ASSERT_TRUE(UserStatus::_instance->statusResetConfRequest());
    // The 30 spent come back to the 5 left; without a reset ticket the account pays in stones.
    ASSERT_TRUE(stepUntil([&] { return status()->getStatusPt() == 35; }));
    EXPECT_EQ(status()->getMagic(), 1);
    EXPECT_EQ(status()->getUseStatusPt(), 0);
    EXPECT_EQ(UserItem::_instance->getValueFromPrimaryKey(1)->getNum(), 10) << "the reply's items";
    EXPECT_EQ(record()->getRealMoneyPoint(), stones - 10);

    // A degree the player has earned (the server refuses the others).
    ASSERT_TRUE(UserStatus::_instance->statusDegreeConfRequest(1));
    ASSERT_TRUE(stepUntil([&] { return status()->getDegreeId() == 1; }));
    EXPECT_EQ(sent("/user/status_degree_conf.php")["degree_id"].asInt(), 1);
}

TEST_F(UserRecordTest, TheLocalStatusWritesNeedNoRequest) {
    UserStatus* table = UserStatus::getInstance();
    table->setEsotericID(4);  // before a load: nothing to write
    table->setValue(json(R"({"esoteric_id": 1, "actpt": 3})"));
    table->setEsotericID(4);
    // The points and the date they were recorded are written by one call, so both are checked.
    table->updateLocalActPt(5, 1700000000);
    EXPECT_EQ(status()->getEsotericId(), 4);
    EXPECT_EQ(status()->getActpt(), 5);
    EXPECT_EQ(status()->getActptRecDate(), 1700000000);
    frames.step(3);
    EXPECT_TRUE(server->received().empty());
}

TEST_F(UserRecordTest, TheExperienceTableReadsTheFirstValueOfEachLevel) {
    // A level may be a text list or a plain number: "40,1,2" gives 40 and 90 is taken as it is.
    // The keys update_time and "x" are no levels, so the highest is 3.
    UserExpTableIni* exp = rule<UserExpTableIni>(R"({"update_time": 3, "1": "0,5", "2": "40,1,2", "3": 90, "x": "7"})");
    EXPECT_EQ(exp->getMaxLevel(), 3);
    ASSERT_NE(exp->getExpData(2), nullptr);
    EXPECT_EQ(exp->getExpData(2)->exp, 40);
    EXPECT_EQ(exp->getExpData(3)->exp, 90);
    // A level past the end gives null and not the last entry, so callers have to check before
    // reading it.
    EXPECT_EQ(exp->getExpData(4), nullptr);
    EXPECT_EQ(exp->getUpdateTime(), 3);
    rule<UserExpTableIni>(R"({"update_time": 4})");
    EXPECT_EQ(exp->getMaxLevel(), 0) << "a load empties the levels";
}

TEST_F(UserRecordTest, TheRuleTablesLoadFromTheServer) {
    DataIniFileManager::createInstance();
    // The call only starts the loads; the tables are read once initIsEnd answers 1 some frames
    // later.
    ASSERT_EQ(DataIniFileManager::_instance->allInitRequest(), 1);
    ASSERT_TRUE(stepUntil([&] { return DataIniFileManager::_instance->initIsEnd() == 1; }));
    EXPECT_EQ(UserExpTableIni::_instance->getMaxLevel(), 150);
    EXPECT_EQ(UserExpTableIni::_instance->getExpData(151), nullptr);
    EXPECT_EQ(UserVipRankIni::_instance->getRanks().size(), 5u);
    EXPECT_EQ(UserStatusPointTableIni::_instance->getStatusPointData().size(), 3u);
}

// The account's identifiers travel in requests and replies and sit in the record; no log line
// ever carries them, on success or failure.
TEST_F(UserRecordTest, TheAccountsIdentifiersAreNeverLogged) {
    // The file is written before both singletons are dropped, so the instances made next pick up
    // the marker and not an identifier read earlier.
    paths->writeFile(std::string("writable/") + RegistManager::kFileNameUniqueData, "marker-uuid-of-the-device");
    RegistManager::destroyInstance();
    HttpClientEx::destroyInstance();
    // Shows that the marker really is among the request parameters. Without this, the search below
    // could pass because the marker was never in use.
    ASSERT_EQ(HttpClientEx::getInstance()->buildRequireParams()["uuid"].asString(), "marker-uuid-of-the-device");
    std::vector<std::string> lines;
    // The threshold is shared by the whole process, so it is kept here and put back later. Debug
    // lets in lines that a higher threshold would hold back.
    const engine::LogLevel threshold = engine::Log::threshold();
    engine::Log::setThreshold(engine::LogLevel::Debug);
    engine::Log::setSink([&](engine::LogLevel, const std::string& area, const std::string& text) {
        lines.push_back(area + ": " + text);
    });
    ASSERT_TRUE(loadUserTable(UserData::getInstance()));
    ASSERT_TRUE(server->script(kPartyPath, R"([{"code": 3}])"));
    UserData::_instance->setPartyIdRequest(2);
    ASSERT_TRUE(stepUntil([&] { return failed(); }));
    answerPopup("UnexpectedErrorPopup", "button_title");
    // The sink writes into a local vector, so it comes off before the checks and before that
    // vector goes out of scope.
    engine::Log::setSink(nullptr);
    engine::Log::setThreshold(threshold);
    // Drops the instance that read the marker, so later users of RegistManager do not get it.
    RegistManager::destroyInstance();
    // With no lines at all, the loop below would pass without having searched anything.
    EXPECT_FALSE(lines.empty()) << "the failure was logged";
    for (const std::string& line : lines) {
        for (const char* secret : {"marker-uuid-of-the-device", "fixture-returning", "fixture-uniqid",
                                   "fixture-cid-unique", "fixture-cid-ad"}) {
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
        }
    }
}

}  // namespace
