/*
 * Checks equipment rows on their own first, then the requests that change them. The row tests fill
 * only the tables they need and read prices, rings, placeholders and book entries. The request
 * tests load the full tables, send through UserEquipment to a local server, step until the reply
 * has been handled and then read the tables it should have changed: pieces, gold, items,
 * materials, the running craft and the book. Where a test needs a particular answer, it scripts
 * the reply for that path before stepping.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <optional>
#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "data/master/EquipmentMaster.h"
#include "data/user/UserCharacter.h"
#include "data/user/UserData.h"
#include "data/user/UserEquipment.h"
#include "data/user/UserEquipmentBook.h"
#include "data/user/UserEquipmentCreate.h"
#include "data/user/UserItem.h"
#include "data/user/UserMaterial.h"
#include "engine/Node.h"

namespace {

using datatest::at;
using datatest::fill;
using datatest::json;

using EquipmentRowTest = datatest::TableTest;

// The rows carry just a level and an equipment_id, so the sale price and the ring depend on the
// master row of that id. The ring is not a threshold on rarity: 2 gives 0, 3 gives 1 and 4 gives 0
// again. The third price starts from 2000000000, close to the top of a 32-bit int, so scaling it
// by level has to happen in a wider type or be capped; the test checks the sign, not the exact
// figure.
TEST_F(EquipmentRowTest, ASalesPriceAndItsRings) {
    fill<EquipmentMaster>(R"({"update_time": 1,
        "1": {"equipment_id": 1, "sell_money": 10, "hide_lv": 2, "rarity": 2},
        "2": {"equipment_id": 2, "sell_money": 10, "hide_lv": 2, "rarity": 3},
        "3": {"equipment_id": 3, "sell_money": 2000000000, "hide_lv": 2, "rarity": 4}})");
    const UserEquipmentValueEx first(json(R"({"u_id": 1, "equipment_id": 1, "lv": 3})"));
    const UserEquipmentValueEx second(json(R"({"u_id": 2, "equipment_id": 2, "lv": 3})"));
    const UserEquipmentValueEx third(json(R"({"u_id": 3, "equipment_id": 3, "lv": 3})"));
    EXPECT_EQ(first.getSellMoney(), 225);
    EXPECT_EQ(first.getRing(), 0);
    EXPECT_EQ(second.getRing(), 1) << "rarity 3 alone gives a ring";
    EXPECT_EQ(third.getRing(), 0);
    EXPECT_GT(third.getSellMoney(), 0) << "a price past the int range does not wrap";
}

TEST_F(EquipmentRowTest, APlaceholderFromTheMaster) {
    // A master stat can be a ":" list, a single number or empty. The placeholder takes the first
    // entry, so "120:150:200" gives 120 and "5:9" gives 5, while an empty text gives 0.
    fill<EquipmentMaster>(R"({"update_time": 1, "4": {"equipment_id": 4, "attack": "120:150:200", "hp": "30",
                                                      "heal_rate": "", "critical": "5:9"}})");
    // The piece starts with an owner, a level, a lock, a card and a date so that the checks can
    // tell a reset field from one that was never set. After the assignment the level is 1, not 0,
    // and the other leftovers are cleared.
    UserEquipmentValueEx piece(json(R"({"own_id": 1001, "u_id": 7, "equipment_id": 1, "lv": 9, "lock_flg": 1,
                                        "slot_card_id1": 3, "insert_date": "2024-04-01 10:00:00"})"));
    piece.assignWithMasterData(*EquipmentMaster::_instance->getValueFromPrimaryKey(4));
    EXPECT_EQ(piece.equipment_id(), 4);
    EXPECT_EQ(piece.u_id(), 0);
    EXPECT_EQ(piece.own_id(), 0);
    EXPECT_EQ(piece.lv(), 1);
    EXPECT_EQ(piece.attack(), 120);
    EXPECT_EQ(piece.total_attack(), 120);
    EXPECT_EQ(piece.hp(), 30);
    EXPECT_EQ(piece.critical(), 5);
    EXPECT_EQ(piece.heal_rate(), 0);
    EXPECT_EQ(piece.slot_card_id1(), 0);
    EXPECT_EQ(piece.insert_date(), 0);
    EXPECT_FALSE(piece.lock_flg());
}

TEST_F(EquipmentRowTest, OnlyThePlayersTableEntersPiecesInTheBook) {
    // The book is filled before the equipment because loading the player's pieces adds entries to
    // it. Equipment 1 is already there and keeps its January date although the piece is from
    // April; equipment 5 is new and takes the piece's insert_date.
    UserEquipmentBook* book = fill<UserEquipmentBook>(R"({"update_time": 1,
        "1": {"own_id": 1001, "equipment_id": 1, "first_insert_date": "2024-01-20 12:00:00"}})");
    fill<UserEquipment>(R"({"update_time": 1,
        "a": {"own_id": 1001, "u_id": 1, "equipment_id": 1, "insert_date": "2024-04-02 11:12:13"},
        "b": {"own_id": 1001, "u_id": 2, "equipment_id": 5, "insert_date": "2024-04-02 11:12:13"}})");
    EXPECT_EQ(book->getValueFromPrimaryKey(1)->getFirstInsertDate(), at("2024-01-20 12:00:00"));
    EXPECT_EQ(book->getValueFromPrimaryKey(5)->getFirstInsertDate(), at("2024-04-02 11:12:13"));
    // Building a row from JSON must not touch the book by itself, since rows of other players are
    // built the same way. The variable exists for that effect alone.
    const UserEquipmentValueEx friends(json(R"({"own_id": 2002, "u_id": 9, "equipment_id": 6})"));
    EXPECT_EQ(book->findValue(6), nullptr) << "a friend's piece";

    // The list check asks for all the ids at once: an empty list passes, and one missing id, here
    // 6, fails the whole list.
    EXPECT_TRUE(book->isGetEquipFromList({}));
    EXPECT_TRUE(book->isGetEquipFromList({1, 5}));
    EXPECT_FALSE(book->isGetEquipFromList({1, 6}));
    // This search goes by equipment_id and can return several pieces, unlike the primary key,
    // which is the u_id.
    EXPECT_EQ(UserEquipment::_instance->getValueFromEquipmentId(5).size(), 1u);
    EXPECT_TRUE(UserEquipment::_instance->getValueFromEquipmentId(6).empty());
}

// The equipment and workshop requests against the local server, over the returning player's tables.
class EquipmentRequestTest : public datatest::ServerTest {
protected:
    // The later checks count on this starting point: three pieces, 5000 gold and a freshly reset
    // server. A failed ASSERT here keeps the test body from running, so no test works on
    // half-loaded tables.
    void SetUp() override {
        ServerTest::SetUp();
        loadAllTables();
        ASSERT_TRUE(server->reset());
        pieces = UserEquipment::_instance;
        ASSERT_EQ(pieces->getValueMax(), 3);
    }
    int gold() const { return UserData::_instance->getValue()->getGameMoney(); }
    // Gives a reference, so it suits pieces expected to exist. The checks for a piece that should
    // be gone use findValue and compare with null.
    const UserEquipmentValueEx& piece(int uId) const { return *pieces->getValueFromPrimaryKey(uId); }
    const UserEquipmentCreateValue& making() const { return *UserEquipmentCreate::_instance->getValue(); }
    int held(int itemId) const { return UserItem::_instance->getValueFromPrimaryKey(itemId)->getNum(); }
    // The blacksmith's endpoints answer from the account's craft, which the returning player
    // has none of: these cases read the committed reply of the path instead.
    void answerFromFixture(const std::string& path) {
        // Drops the leading slash and the four characters of ".php":
        // "/item_data/equipment/sell_conf.php" has 34 characters, so substr(1, 29) leaves
        // "item_data/equipment/sell_conf". The path must have that form.
        const std::string name = path.substr(1, path.size() - 5);
        std::ifstream file(std::string(MIVY_SERVER_DATA_DIR) + "/" + name + ".json");
        std::stringstream text;
        text << file.rdbuf();
        // A file that cannot be opened leaves the text empty, so this check also catches a missing
        // fixture and prints its name.
        ASSERT_FALSE(text.str().empty()) << name;
        ASSERT_TRUE(server->script(path, "[{\"result\": " + text.str() + "}]"));
    }

    UserEquipment* pieces = nullptr;
};

TEST_F(EquipmentRequestTest, EachRequestRefreshesTheTablesOfItsReply) {
    // One request with its path, the call that sends it and the checks on the tables afterwards.
    // The reply stays null unless the case scripts its own.
    struct Case {
        const char* path;
        std::function<bool()> send;
        std::function<void()> check;
        // A reply of the Part's shape in place of the account store's answer (which follows the
        // store's own prices and rows).
        const char* reply = nullptr;
    };
    // The lambdas read pieces when they run, not when the array is built. The loop below reloads
    // the tables and sets the pointer again before each send, so every case works on the current
    // table.
    const Case cases[] = {
        {UserEquipment::kEquipmentConfPath, [&] { return pieces->equipmentConfRequest(3, 3); },
         [&] {
             EXPECT_EQ(UserCharacter::_instance->getValueFromPrimaryKey(3)->equipment_id(), 3);
             EXPECT_FALSE(piece(3).new_flag());
         }},
        {UserEquipment::kRefiningConfPath, [&] { return pieces->refiningConfRequest(1); },
         [&] {
             // Level 3 becomes 4 and gold goes from 5000 to 4800, both taken from the scripted
             // reply. Its "item" is a table of rows, whereas the enchant reply further down
             // carries one bare item row.
             EXPECT_EQ(piece(1).lv(), 4);
             EXPECT_EQ(gold(), 4800);
         },
         R"({"flg": true, "game_money": 4800, "data": {"own_id": 1001, "u_id": 1, "equipment_id": 1, "lv": 4},
             "item": {"1": {"own_id": 1001, "item_id": 1, "num": 10}}})"},
        {UserEquipment::kChangeConfPath, [&] { return pieces->statusChangeConfRequest(1, "attack"); },
         [&] {
             EXPECT_EQ(piece(1).change_cnt(), 1);
             EXPECT_EQ(UserData::_instance->getValue()->getRealMoneyPoint(), 100);
             EXPECT_EQ(held(5), 2) << "the change ticket";
         }},
        {UserEquipment::kLockConfPath, [&] { return pieces->lockConfRequest(3); },
         [&] { EXPECT_TRUE(piece(3).lock_flg()); }},
        {UserEquipment::kSlotEnchantConfPath, [&] { return pieces->slotEnchantConfRequest(2); },
         [&] {
             EXPECT_EQ(piece(2).slot_card_id2(), 1);
             EXPECT_EQ(held(6), 1) << "the enchant ticket";
             EXPECT_EQ(gold(), 4000);
         },
         R"({"flg": true, "game_money": 4000, "data": {"own_id": 1001, "u_id": 2, "equipment_id": 2, "slot_card_id2": 1},
             "item": {"own_id": 1001, "item_id": 6, "num": 1}})"},
        {UserEquipment::kCreateConfPath, [&] { answerFromFixture(UserEquipment::kCreateConfPath); return pieces->createConfRequest(3); },
         [&] {
             // The reply touches four tables: gold drops from 5000 to 4500, the craft gets its
             // recipe and end time, the consumed piece disappears and the materials are counted
             // anew.
             EXPECT_EQ(gold(), 4500);
             EXPECT_EQ(making().create_id(), 3);
             EXPECT_EQ(making().end_date(), at("2024-04-01 12:30:00"));
             EXPECT_EQ(pieces->findValue(3), nullptr) << "the recipe took the spare sword";
             EXPECT_EQ(UserMaterial::_instance->getValueFromPrimaryKey(12)->getNum(), 2);
         }},
        {UserEquipment::kCreateGetPath, [&] { answerFromFixture(UserEquipment::kCreateGetPath); return pieces->createGetRequest(); },
         [&] {
             // Collecting empties the craft row, adds the finished piece under its new u_id 10 and
             // remembers that id for getCreatedUID.
             EXPECT_EQ(making().create_id(), 0);
             EXPECT_EQ(piece(10).equipment_id(), 3);
             EXPECT_EQ(pieces->getCreatedUID(), 10);
             EXPECT_TRUE(UserEquipmentBook::_instance->getValueFromPrimaryKey(3)->getFirstInsertDate() > 0)
                 << "the new piece enters the book";
         }},
        {UserEquipment::kCreateCancelPath,
         [&] {
             // Cancelling needs a craft to cancel, so both replies are scripted and both requests
             // sent in order. The loop counts requests by path, so the extra create request does
             // not disturb its check for exactly one.
             answerFromFixture(UserEquipment::kCreateConfPath);
             answerFromFixture(UserEquipment::kCreateCancelPath);
             return pieces->createConfRequest(3) && pieces->createCancelRequest();
         },
         [&] {
             EXPECT_EQ(making().create_id(), 0);
             // An empty craft reads create_id 0 but start_date -1, because a date that is absent
             // or unreadable is -1 here.
             EXPECT_EQ(making().start_date(), -1);
         }},
        {UserEquipment::kCreateShortConfPath, [&] { answerFromFixture(UserEquipment::kCreateShortConfPath); return pieces->createShortConfRequest(true); },
         [&] {
             // A shortened craft is finished at once, which shows as an end time equal to its
             // start.
             EXPECT_EQ(making().end_date(), making().start_date());
             EXPECT_EQ(held(7), 1) << "the shortening ticket";
             EXPECT_EQ(sent(UserEquipment::kCreateShortConfPath).at("flag").asInt(), 1);
         }},
        {UserEquipment::kNewConfPath, [&] { return pieces->newConfRequest(3); },
         [&] { EXPECT_FALSE(piece(3).new_flag()); }},
        {"/item_data/equipment/sell_conf.php", [&] { return pieces->sellConfRequest({3}); },
         [&] {
             // The reply's equipment table lists pieces 1 and 2, so the sold piece 3 stays away
             // after the refresh.
             EXPECT_EQ(pieces->findValue(3), nullptr);
             EXPECT_EQ(gold(), 5169);
             EXPECT_EQ(pieces->getRequestState(), UserEquipment::kStateApplied);
         },
         R"({"game_money": 5169, "card": {}, "equipment": {"1": {"own_id": 1001, "u_id": 1, "equipment_id": 1},
             "2": {"own_id": 1001, "u_id": 2, "equipment_id": 2}}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Each pass starts from freshly loaded tables, so the expected amounts are worked out from
        // the same 5000 gold and three pieces, whatever the case before it changed.
        loadAllTables();
        pieces = UserEquipment::_instance;
        if (c.reply) ASSERT_TRUE(server->script(c.path, std::string(R"([{"result": )") + c.reply + "}]"));
        // No screen sends the status change, and the server decides none: its committed reply.
        if (std::string(c.path) == UserEquipment::kChangeConfPath) answerFromFixture(c.path);
        ASSERT_TRUE(c.send());
        ASSERT_TRUE(stepUntilIdle());
        ASSERT_EQ(server->received(c.path).size(), 1u);
        // Becoming idle does not prove that the reply was accepted, so the error popup is checked
        // before the tables.
        EXPECT_EQ(popup("UnexpectedErrorPopup"), nullptr);
        c.check();
        // The next pass must find the server as SetUp left it, with no requests recorded for its
        // path.
        ASSERT_TRUE(server->reset());
    }
}

TEST_F(EquipmentRequestTest, RequestsSendTheirKeys) {
    // The spare bronze sword on the third character, who may wear it.
    ASSERT_TRUE(pieces->equipmentConfRequest(3, 3));
    answerFromFixture(UserEquipment::kChangeConfPath);
    ASSERT_TRUE(pieces->statusChangeConfRequest(1, "attack:speed"));
    answerFromFixture(UserEquipment::kCreateShortConfPath);
    ASSERT_TRUE(pieces->createShortConfRequest(false));
    ASSERT_TRUE(stepUntilIdle());
    // Three requests are issued before the first step, and their parameters are read back by path
    // afterwards. The bool of the shortening request travels as a number: false is 0 here, true is
    // 1 in the table of cases above.
    const engine::ValueMap equip = sent(UserEquipment::kEquipmentConfPath);
    EXPECT_EQ(equip.at("character_id").asInt(), 3);
    EXPECT_EQ(equip.at("equipment_id").asInt(), 3);
    EXPECT_EQ(sent(UserEquipment::kChangeConfPath).at("change").asString(), "attack:speed");
    EXPECT_EQ(sent(UserEquipment::kCreateShortConfPath).at("flag").asInt(), 0);
}

TEST_F(EquipmentRequestTest, AFriendsPieceReachesOnlyTheCaller) {
    // Stays empty unless the callback runs, which makes a missing call visible. The callback holds
    // it by reference, so the request has to finish before the test returns.
    std::optional<UserEquipmentValueEx> received;
    ASSERT_TRUE(pieces->othersDataRequest(2002, 9, [&](const UserEquipmentValueEx& piece) { received = piece; }));
    ASSERT_TRUE(stepUntilIdle());
    ASSERT_TRUE(received);
    EXPECT_EQ(received->own_id(), 2002);
    EXPECT_EQ(received->u_id(), 9);
    EXPECT_EQ(received->equipment_id(), 3);
    EXPECT_EQ(pieces->findValue(9), nullptr);
    EXPECT_EQ(UserEquipmentBook::_instance->findValue(3), nullptr) << "never in the player's book";
    const engine::ValueMap params = sent(UserEquipment::kGetEquipmentPath);
    EXPECT_EQ(params.at("friend_own_id").asInt(), 2002);

    bool called = false;
    ASSERT_TRUE(server->script(UserEquipment::kGetEquipmentPath, R"([{"result": {}}])"));
    ASSERT_TRUE(pieces->othersDataRequest(2002, 9, [&](const UserEquipmentValueEx&) { called = true; }));
    ASSERT_TRUE(stepUntilIdle());
    EXPECT_FALSE(called) << "a reply without the piece calls nothing";
}

// A refining that fails is a regular answer: flg is false, no "data" is needed and no error popup
// appears. Gold and items still follow the reply, so the empty "item" table clears the player's
// items, while the piece stays at level 3.
TEST_F(EquipmentRequestTest, AFailedRefiningTakesTheGoldAndLeavesThePiece) {
    ASSERT_TRUE(server->script(UserEquipment::kRefiningConfPath,
                               R"([{"result": {"flg": false, "game_money": 4700, "item": {}}}])"));
    ASSERT_TRUE(pieces->refiningConfRequest(1));
    ASSERT_TRUE(stepUntilIdle());
    EXPECT_EQ(gold(), 4700);
    EXPECT_EQ(UserItem::_instance->getValueMax(), 0) << "the items follow the reply";
    EXPECT_EQ(piece(1).lv(), 3);
    EXPECT_EQ(popup("UnexpectedErrorPopup"), nullptr);
}

// An enchant spends item 6, but this reply names item 1 with num 1. Storing it would turn the 10
// held of item 1 into 1. The rest of the reply still counts, so gold becomes 4600.
TEST_F(EquipmentRequestTest, AnEnchantReplysOtherItemIsNotTaken) {
    ASSERT_TRUE(server->script(UserEquipment::kSlotEnchantConfPath,
                               R"([{"result": {"flg": false, "game_money": 4600, "item": {"item_id": 1, "num": 1}}}])"));
    ASSERT_TRUE(pieces->slotEnchantConfRequest(2));
    ASSERT_TRUE(stepUntilIdle());
    EXPECT_EQ(held(1), 10);
    EXPECT_EQ(gold(), 4600);
    EXPECT_EQ(piece(2).slot_card_id2(), 0);
}

TEST_F(EquipmentRequestTest, AGivenUpSaleBringsThePiecesBack) {
    // The address is kept to show that giving up puts back the same object instead of building a
    // new one, so pointers held elsewhere to the row stay valid.
    const UserEquipmentValueEx* spare = pieces->getValueFromPrimaryKey(3);
    ASSERT_TRUE(server->script("/item_data/equipment/sell_conf.php", R"([{"code": 3}])"));
    ASSERT_TRUE(pieces->sellConfRequest({3, 2}));
    // The sale takes the pieces out before any reply arrives: three minus the two sold leaves one.
    EXPECT_EQ(pieces->getValueMax(), 1);
    ASSERT_TRUE(stepUntilFailed());
    ASSERT_TRUE(answerStartOverPopup("UnexpectedErrorPopup"));
    EXPECT_EQ(pieces->getValueMax(), 3);
    EXPECT_EQ(pieces->getValueFromPrimaryKey(3), spare) << "the same row object";
    // Gold comes from the reply alone, so there is nothing to undo for it.
    EXPECT_EQ(gold(), 5000);
}

TEST_F(EquipmentRequestTest, AWorkshopReplyLackingWhatItMustCarryAppliesNothing) {
    struct Case {
        const char* path;
        const char* result;
        std::function<bool()> send;
    };
    auto refine = [&] { return pieces->refiningConfRequest(1); };
    auto enchant = [&] { return pieces->slotEnchantConfRequest(1); };
    auto create = [&] { return pieces->createConfRequest(3); };
    // Each result lacks a required part or has it in the wrong type, such as "data": 9 or
    // "create": 5. The parts that are present carry telling values: had game_money 1 or lv 9 been
    // applied before the check failed, gold would read 1 instead of 5000, or the level 9 instead
    // of 3. A reply therefore has to be checked in full before its first value is stored.
    const Case cases[] = {
        {UserEquipment::kRefiningConfPath, R"({"game_money": 1, "data": {"u_id": 1, "lv": 9}})", refine},
        {UserEquipment::kRefiningConfPath, R"({"flg": true, "data": {"u_id": 1, "lv": 9}})", refine},
        {UserEquipment::kRefiningConfPath, R"({"flg": true, "game_money": 1})", refine},
        {UserEquipment::kRefiningConfPath, R"({"flg": true, "game_money": 1, "data": 9})", refine},
        {UserEquipment::kSlotEnchantConfPath, R"({"game_money": 1, "data": {"u_id": 1, "lv": 9}})", enchant},
        {UserEquipment::kSlotEnchantConfPath, R"({"flg": 1, "game_money": 1})", enchant},
        {UserEquipment::kChangeConfPath, R"({"point": 1})", [&] { return pieces->statusChangeConfRequest(1, "a"); }},
        {UserEquipment::kCreateConfPath, R"({"game_money": 1, "equipment": {}})", create},
        {UserEquipment::kCreateConfPath, R"({"game_money": 1, "create": [3], "equipment": {}})", create},
        {UserEquipment::kCreateConfPath, R"({"create": {"create_id": 3}, "equipment": {}})", create},
        {UserEquipment::kCreateGetPath, R"({"create": {}})", [&] { return pieces->createGetRequest(); }},
        {UserEquipment::kCreateGetPath, R"({"equipment": {"u_id": 11}})", [&] { return pieces->createGetRequest(); }},
        {UserEquipment::kCreateCancelPath, R"({})", [&] { return pieces->createCancelRequest(); }},
        {UserEquipment::kCreateShortConfPath, R"({"create": 5, "point": 1})",
         [&] { return pieces->createShortConfRequest(true); }},
    };
    // Unlike the earlier loop, this one neither reloads the tables nor resets the server. Nothing
    // may change, so the same expectations hold from case to case.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + c.result);
        ASSERT_TRUE(server->script(c.path, std::string(R"([{"result": )") + c.result + "}]"));
        ASSERT_TRUE(c.send());
        // Waits for the popup itself, since it has to be answered before the next case can send.
        ASSERT_TRUE(stepUntil([&] { return popup("UnexpectedErrorPopup") != nullptr; }));
        ASSERT_TRUE(answerStartOverPopup("UnexpectedErrorPopup"));
        ASSERT_TRUE(stepUntilIdle());
        EXPECT_EQ(gold(), 5000);
        EXPECT_EQ(UserData::_instance->getValue()->getRealMoneyPoint(), 120);
        EXPECT_EQ(piece(1).lv(), 3);
        EXPECT_EQ(pieces->getValueMax(), 3);
        EXPECT_EQ(pieces->getCreatedUID(), 0);
        EXPECT_EQ(making().create_id(), 0);
        EXPECT_EQ(making().start_date(), -1);
    }
}

}  // namespace
