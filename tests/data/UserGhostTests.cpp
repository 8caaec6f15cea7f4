/*
 * Checks the ghost table, the ghost message table and the arena record, mostly by how they turn
 * reply columns into values. Ghosts are keyed by continent, and a stage is matched to one by way
 * of its area and continent in the master tables. One test follows a full round: a reply fills
 * ghosts and messages, a shown message is erased locally, and the delete reply leaves the rest
 * alone. The arena test reads a single record and sums its list of recent wins.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "core/HttpClientEx.h"
#include "data/master/AreaMaster.h"
#include "data/master/ContinentMaster.h"
#include "data/user/UserAvatar.h"
#include "data/user/UserCharacter.h"
#include "data/user/UserCharacterBook.h"
#include "data/user/UserEquipment.h"
#include "data/user/UserGhost.h"
#include "data/user/UserGhostMessage.h"
#include "data/user/UserMatch.h"
#include "data/user/UserParty.h"
#include "data/user/UserStatus.h"

namespace {

using datatest::json;

// Works for any table whose getValue() iterates over key and row pairs. The keys come in the
// table's order, which the tests take to be ascending.
template <class Table>
std::vector<int> keysOf(const Table& table) {
    std::vector<int> out;
    for (const auto& [key, row] : table.getValue()) out.push_back(key);
    return out;
}

class UserGhostTest : public datatest::ServerTest {
protected:
    // Stages 1 and 2 lie in area 1, 3 and 6 in area 2, 4 in area 3; areas 1 and 2 in continent
    // 1, area 3 in continent 2.
    void loadMap() {
        // The id lists are texts parted by colons, so "3:6" puts stages 3 and 6 in area 2.
        // isPosession needs both tables to get from a stage to its continent.
        datatest::fill<AreaMaster>(R"({"update_time": 1, "1": {"area_id": 1, "stage_ids": "1:2"},
            "2": {"area_id": 2, "stage_ids": "3:6"}, "3": {"area_id": 3, "stage_ids": "4"}})");
        datatest::fill<ContinentMaster>(R"({"update_time": 1, "1": {"continent_id": 1, "area_ids": "1:2"},
            "2": {"continent_id": 2, "area_ids": "3"}})");
    }
};

TEST_F(UserGhostTest, AGhostRowKeepsItsSnapshotsAsTextsAndTouchesNoTableOfThePlayers) {
    UserGhost* ghosts = UserGhost::getOrCreate();
    ASSERT_TRUE(loadUserTable(ghosts));
    ASSERT_EQ(keysOf(*ghosts), (std::vector<int>{1, 2}));
    const UserGhostValueEx* ghost = ghosts->getValueFromPrimaryKey(2);
    EXPECT_EQ(ghost->getOwnId(), 1001);
    EXPECT_EQ(ghost->getOriginOwnId(), 2002);
    EXPECT_EQ(ghost->getName(), "ゆらめく魔導士");
    EXPECT_EQ(ghost->getContinentId(), 2);
    EXPECT_EQ(ghost->getStageId(), 4);
    EXPECT_EQ(ghost->getLv(), 22);
    // The date column is a text in the reply and is read as a time.
    EXPECT_EQ(ghost->getDate(), datatest::at("2024-04-01 09:30:00"));
    EXPECT_TRUE(ghost->getViewFlg());
    // The snapshots stay the exact texts that were sent and are not parsed into rows, so the other
    // player's data cannot mix with this player's tables.
    EXPECT_EQ(ghost->getCharacterData(), R"([{"character_id": 2, "lv": 22}])");
    EXPECT_EQ(ghost->getAvatarData(), R"([{"avatar_id": 2}])");
    EXPECT_EQ(ghost->getEquipmentData(), R"([{"equipment_id": 2}])");
    EXPECT_EQ(ghost->getPartyData(), R"({"party_id": 1})");
    EXPECT_EQ(ghost->getStatusData(), R"({"lv": 22})");
    EXPECT_EQ(ghost->getRank(), 5);
    EXPECT_FALSE(ghosts->getValueFromPrimaryKey(1)->getViewFlg());
    EXPECT_EQ(ghosts->getValueFromPrimaryKey(3)->getDate(), 0) << "the default row";

    // A row without its columns reads zeros, empty texts and -1 for its date.
    ghosts->setValue(7, json(R"({"continent_id": 7, "date": "yesterday"})"));
    // This row was built from a reply and its date text cannot be read, which gives -1. The
    // default row above was built from nothing and gives 0.
    EXPECT_EQ(ghosts->getValueFromPrimaryKey(7)->getDate(), -1);
    EXPECT_EQ(ghosts->getValueFromPrimaryKey(7)->getCharacterData(), "");

    // These pointers stay null as long as nothing creates the tables. A null here therefore shows
    // that reading the snapshots did not go through the player's own tables.
    EXPECT_EQ(UserCharacter::_instance, nullptr);
    EXPECT_EQ(UserCharacterBook::_instance, nullptr);
    EXPECT_EQ(UserAvatar::_instance, nullptr);
    EXPECT_EQ(UserEquipment::_instance, nullptr);
    EXPECT_EQ(UserParty::_instance, nullptr);
    EXPECT_EQ(UserStatus::_instance, nullptr);
}

// A stage leads to its area, the area to its continent and the continent to its ghost, whose
// stage_id must then equal the stage asked about. Stage 6 lies in area 2 and so in continent 1,
// but that ghost sits on stage 2, so the answer is the default row.
TEST_F(UserGhostTest, AStageIsHauntedOnlyByItsContinentsGhostSittingOnIt) {
    loadMap();
    UserGhost* ghosts = UserGhost::getOrCreate();
    // The outer keys "a" and "b" play no part: rows are stored under continent_id, which is why
    // delValue(2) below removes the southern ghost.
    ghosts->setValue(json(R"({"a": {"continent_id": 1, "stage_id": 2, "name": "north"},
                              "b": {"continent_id": 2, "stage_id": 4, "name": "south"}})"));
    struct Case {
        int stage;
        const char* name;  // "" for the default row
    };
    const Case cases[] = {
        {2, "north"},
        {4, "south"},
        {1, ""},   // continent 1's ghost sits on stage 2
        {3, ""},   // the same continent through another area
        {6, ""},
        {99, ""},  // in no area
        {0, ""},
    };
    for (const Case& c : cases) {
        const UserGhostValueEx ghost = ghosts->isPosession(c.stage);
        EXPECT_EQ(ghost.getName(), c.name) << c.stage;
        // The first character of an empty name is zero, so cases without a ghost expect stage 0.
        EXPECT_EQ(ghost.getStageId(), *c.name ? c.stage : 0) << c.stage;
    }
    ghosts->delValue(2);
    EXPECT_EQ(ghosts->isPosession(4).getName(), "") << "a continent without a ghost";
    // The answer is the row of key 0 when there is one.
    ghosts->setValue(0, json(R"({"continent_id": 0, "stage_id": 9, "name": "nowhere"})"));
    // A search that finds no ghost looks up key 0, which normally gives the default row. Now a
    // real row has that key, so stage 1 gets "nowhere" although that row sits on stage 9.
    EXPECT_EQ(ghosts->isPosession(1).getName(), "nowhere");
    // A stage with its own ghost is not affected by the row of key 0.
    EXPECT_EQ(ghosts->isPosession(2).getName(), "north");
}

// Kinds 1 and 3 put the message column, here a name, in front of a fixed text, while 2 and 4
// ignore it. Other kinds give an empty text. An empty name is not treated specially: kind 1 then
// gives the fixed part alone.
TEST_F(UserGhostTest, EachMessageKindHasItsText) {
    struct Case {
        int type;
        const char* message;
        const char* text;
    };
    const Case cases[] = {
        {1, "さまよう剣士", "さまよう剣士の悪霊に取り憑かれました"},
        {1, "", "の悪霊に取り憑かれました"},
        {2, "さまよう剣士", "あなたの想いが悪霊となりました"},
        {3, "ゆらめく魔導士", "ゆらめく魔導士の悪霊は消滅しました"},
        {4, "", "あなたの想いが救われました"},
        {0, "さまよう剣士", ""},
        {5, "さまよう剣士", ""},
    };
    for (const Case& c : cases) {
        // The row is built straight from a map, so the wording is checked without a table or a
        // server.
        engine::ValueMap row{{"type", engine::Value(c.type)}, {"message", engine::Value(c.message)}};
        EXPECT_EQ(UserGhostMessageValueEx(row).getMessage(), c.text) << c.type;
    }
}

TEST_F(UserGhostTest, TheQuestStatesGhostRoundFillsBothTablesAndErasesShownMessages) {
    UserGhost* ghosts = UserGhost::getOrCreate();
    ASSERT_TRUE(loadUserTable(ghosts));
    UserGhostMessage* messages = UserGhostMessage::getOrCreate();
    EXPECT_EQ(messages->getTableName(), "user_ghost_message");

    // As the quest state applies its ghost-data reply: the committed sample, in which a ghost has
    // gone and another come (the server itself answers the account's ghosts as they stand).
    ASSERT_TRUE(datatest::answerFromFixture(*server, "/quest/get_ghost_data.php"));
    bool applied = false;
    ASSERT_TRUE(HttpClientEx::getInstance()->sendPost("/quest/get_ghost_data.php", engine::ValueMap(),
                                                      [&](engine::ValueMap& reply) {
                                                          // The reply carries both tables, and each setValue
                                                          // reads only the entry it is given by name.
                                                          ghosts->setValue(reply, "data");
                                                          messages->setValue(reply, "message");
                                                          applied = true;
                                                      }));
    // The callback writes to a local variable by reference, so the test has to wait for the reply
    // before it goes on.
    ASSERT_TRUE(stepUntil([&] { return applied; }));
    // The reply replaces the table rather than adding to it: ghost 2 is gone and ghost 3 has come.
    EXPECT_EQ(keysOf(*ghosts), (std::vector<int>{1, 3}));
    EXPECT_EQ(ghosts->getValueFromPrimaryKey(3)->getName(), "まどろむ弓使い");
    ASSERT_EQ(keysOf(*messages), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(messages->getValueFromPrimaryKey(1)->getMessage(), "さまよう剣士の悪霊に取り憑かれました");
    EXPECT_EQ(messages->getValueFromPrimaryKey(2)->getItemFormat(), "0:500");
    EXPECT_EQ(messages->getValueFromPrimaryKey(2)->getOwnId(), 1001);
    EXPECT_EQ(messages->getValueFromPrimaryKey(3)->getMessage(), "あなたの想いが救われました");

    // The shown message goes at once; the delete reply has nothing more to say.
    messages->eraseValue(1);
    // Key 42 does not exist, and erasing it leaves the rows as they are.
    messages->eraseValue(42);
    EXPECT_EQ(keysOf(*messages), (std::vector<int>{2, 3}));
    bool deleted = false;
    ASSERT_TRUE(HttpClientEx::getInstance()->sendPost("/quest/del_ghost_message_data.php",
                                                      engine::ValueMap{{"id", engine::Value(1)}},
                                                      [&](engine::ValueMap& reply) {
                                                          messages->setValue(reply, "message");
                                                          deleted = true;
                                                      }));
    ASSERT_TRUE(stepUntil([&] { return deleted; }));
    // The rows are the same after the delete reply as after the local erase, so message 1 does not
    // return and the others are not lost.
    EXPECT_EQ(keysOf(*messages), (std::vector<int>{2, 3}));
}

// The arena table holds a single record instead of keyed rows. Its getValue() returns a null
// pointer until a load, so the record may be dereferenced only after one.
TEST_F(UserGhostTest, TheArenaStandingReadsItsRowAndSumsTheRecentWins) {
    UserMatch* match = UserMatch::getOrCreate();
    EXPECT_EQ(match->getValue(), nullptr) << "no record before a load";
    ASSERT_TRUE(loadUserTable(match));
    const UserMatchValueEx& r = *match->getValue();
    EXPECT_EQ(r.getOwnId(), 1001);
    EXPECT_EQ(r.getClassNum(), 3);
    EXPECT_EQ(r.getTotalPoint(), 1250);
    EXPECT_EQ(r.getMaxPoint(), 1400);
    EXPECT_EQ(r.getTotalWinCnt(), 18);
    EXPECT_EQ(r.getTotalBattleCnt(), 30);
    EXPECT_EQ(r.getLatestWinData(), "1:0:1:1:0");
    EXPECT_EQ(r.getLastDate(), datatest::at("2024-03-31 21:00:00"));
    EXPECT_EQ(r.getMinClass(), 1);
    EXPECT_EQ(r.getMaxClass(), 4);
    EXPECT_EQ(r.getPromotionCnt(), 2);
    EXPECT_EQ(r.getPenalty(), 0);
    EXPECT_EQ(r.getPenaltyRoomKey(), "");
    // The parts of "1:0:1:1:0" are added up, which gives 3.
    EXPECT_EQ(r.getLatestWinCnt(), 3);

    // The numbers are summed, not counted, so "5" gives 5 and "-1:3" gives 2. A part that is empty
    // or not wholly a number adds nothing: "1:x:1" gives 2, and "2a:1" gives 1 because the 2 in
    // "2a" is not taken.
    const std::pair<const char*, int> cases[] = {
        {"1:0:1:1:0", 3}, {"5", 5}, {"", 0}, {"1::1", 2}, {"1:x:1", 2}, {"2a:1", 1}, {"-1:3", 2},
    };
    for (const auto& [data, wins] : cases) {
        // Each record is built with this one column only, so the sum depends on nothing else in
        // the row.
        EXPECT_EQ(UserMatchValueEx(engine::ValueMap{{"latest_win_data", engine::Value(data)}}).getLatestWinCnt(), wins)
            << '"' << data << '"';
    }
}

}  // namespace
