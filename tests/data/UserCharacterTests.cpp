/*
 * Covers the player's characters in two halves. The row tests fill master and user tables from
 * JSON and check what rows, the roster and the character book derive from each other. The request
 * tests load the returning player's tables, send each character request to the local server and
 * check the tables after the reply, the parameters sent, and the rollback after a failure. Sales
 * and syntheses take their rows out before the reply arrives, so a failure has to bring them back.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "data/master/CharacterMaster.h"
#include "data/master/EquipmentMaster.h"
#include "data/user/UserCharacter.h"
#include "data/user/UserCharacterAwake.h"
#include "data/user/UserCharacterBook.h"
#include "data/user/UserData.h"
#include "data/user/UserEquipment.h"
#include "data/user/UserMaterial.h"
#include "data/user/UserParty.h"
#include "data/user/UserQuest.h"
#include "data/user/UserStatus.h"
#include "support/TempPaths.h"
#include "ui/LWFNodeEx.h"

namespace {

using datatest::at;
using datatest::fill;
using datatest::json;

constexpr const char* kSell = "/item_data/character/sell_conf.php";
constexpr const char* kSynthesis = "/item_data/character/synthesis_conf.php";
constexpr const char* kElementSynthesis = "/item_data/character/element_synthesis_conf.php";

// Rows and their questions, without the server.
class CharacterRowTest : public datatest::TableTest {
protected:
    // Characters 1 and 2 share root id 1 and so form one line, with rarities 2 and 4; character 3
    // is a line of its own. Character 12 carries the stat texts for the placeholder test: ranges,
    // a single number and an empty text.
    void SetUp() override {
        TableTest::SetUp();
        fill<CharacterMaster>(R"({"update_time": 1,
          "1": {"character_id": 1, "character_root_id": 1, "root_id": 1, "kind": 3, "rarity": 2, "lv": "1:30",
                "skill_id": 4},
          "2": {"character_id": 2, "character_root_id": 1, "root_id": 1, "kind": 3, "rarity": 4, "lv": "1:40"},
          "3": {"character_id": 3, "character_root_id": 3, "root_id": 3, "kind": 1, "rarity": 5, "lv": "1:50"},
          "12": {"character_id": 12, "character_root_id": 12, "root_id": 12, "hp": "120:980", "attack": "40:320",
                 "defense": "30", "speed": ""}})");
    }
    // The rows are pasted in behind update_time, so a non-empty text has to begin with a comma.
    UserCharacter* roster(const std::string& rows) { return fill<UserCharacter>(R"({"update_time": 1)" + rows + "}"); }
};

TEST_F(CharacterRowTest, RowsThePlayersTableTakesEnterTheBookAndOthersDoNot) {
    // The book has to be filled before the roster, because storing the roster writes to it.
    // Character 1 is already listed with a date older than its roster row, which must survive.
    fill<UserCharacterBook>(R"({"update_time": 1, "1": {"own_id": 1001, "character_id": 1,
                                                       "first_insert_date": "2024-01-20 12:00:00"}})");
    // Character 3 comes twice with different dates, and the date of its first row is the one
    // expected in the book.
    UserCharacter* characters = roster(R"(,
        "a": {"own_id": 1001, "u_id": 1, "character_id": 1, "insert_date": "2024-04-02 11:12:13"},
        "b": {"own_id": 1001, "u_id": 2, "character_id": 3, "insert_date": "2024-04-02 11:12:13"},
        "c": {"own_id": 1001, "u_id": 3, "character_id": 3, "insert_date": "2025-01-01 00:00:00"})");
    UserCharacterBook* book = UserCharacterBook::_instance;
    // Three roster rows but two characters: 1, which was there, and 3, which is new.
    ASSERT_EQ(book->getValueMax(), 2);
    EXPECT_EQ(book->getValueFromPrimaryKey(1)->getFirstInsertDate(), at("2024-01-20 12:00:00")) << "kept";
    EXPECT_EQ(book->getValueFromPrimaryKey(3)->getFirstInsertDate(), at("2024-04-02 11:12:13"))
        << "the same second, from the first row of the id";
    EXPECT_EQ(book->getValueFromPrimaryKey(3)->getOwnId(), 1001);
    // The roster rows hold no root id, so this value comes from the master.
    EXPECT_EQ(book->getValueFromPrimaryKey(3)->character_root_id(), 3);

    // A friend's or a support's character, built by its screen: no book row.
    const UserCharacterValueEx friends(json(R"({"own_id": 2002, "u_id": 90, "character_id": 2,
                                                "insert_date": "2024-04-03 08:00:00"})"));
    EXPECT_EQ(friends.character_root_id(), 1);
    EXPECT_EQ(book->findValue(2), nullptr);

    // A refresh and a single store are the player's table too.
    characters->setValue(json(R"({"character": {"a": {"u_id": 4, "character_id": 2, "insert_date": "20240405060708"}}})"),
                         "character");
    EXPECT_EQ(book->getValueFromPrimaryKey(2)->getFirstInsertDate(), at("2024-04-05 06:07:08"));
    // Storing one row under its key goes the same way into the book.
    characters->setValue(5, json(R"({"u_id": 5, "character_id": 12, "insert_date": "2024-04-06 00:00:00"})"));
    EXPECT_TRUE(book->getValueFromPrimaryKey(12)->isGet());
}

TEST_F(CharacterRowTest, TheBooksHighestRarityOfALine) {
    UserCharacterBook* book = fill<UserCharacterBook>(R"({"update_time": 1,
        "1": {"character_id": 1, "first_insert_date": "2024-01-20 12:00:00"},
        "2": {"character_id": 2, "first_insert_date": "bad"}})");
    EXPECT_EQ(book->getHighestRarity(1), 4) << "rarities 2 and 4";
    EXPECT_TRUE(book->isGetFromCharacterRootId(1));
    EXPECT_EQ(book->getHighestRarity(3), 0);
    EXPECT_FALSE(book->isGetFromCharacterRootId(3));
    EXPECT_EQ(book->getCharacterListFromCharacterRootId(1).size(), 2u);
    EXPECT_TRUE(book->getValueFromPrimaryKey(2)->isGet()) << "an unreadable date reads -1, which counts";
    EXPECT_FALSE(book->getValueFromPrimaryKey(3)->isGet());
}

TEST_F(CharacterRowTest, APlaceholderFromTheMaster) {
    // The fields start away from their reset values, so one that setMasterData forgot would show.
    UserCharacterValueEx record(json(R"({"u_id": 7, "character_id": 1, "lv": 20, "lock_flg": 1, "equipment_id": 4,
                                         "limit_num": 3, "new_flag": 1, "insert_date": "2024-04-02 11:12:13"})"));
    record.setMasterData(*CharacterMaster::_instance->getValueFromPrimaryKey(12));
    // The negated character id serves as u_id, which keeps placeholders of different characters
    // apart from one another.
    EXPECT_EQ(record.u_id(), -12);
    EXPECT_EQ(record.character_id(), 12);
    EXPECT_EQ(record.own_id(), 0);
    EXPECT_EQ(record.insert_date(), 0);
    EXPECT_FALSE(record.lock_flg());
    EXPECT_EQ(record.lv(), 1);
    EXPECT_EQ(record.skill_lv(), 1);
    EXPECT_EQ(record.element_lv(), 1);
    EXPECT_EQ(record.limit_num(), 0);
    EXPECT_EQ(record.equipment_id(), 0);
    EXPECT_FALSE(record.new_flag());
    // A range gives its first number, the value at level 1: "120:980" reads 120. With no limit
    // steps and no equipment the total is the same.
    EXPECT_EQ(record.hp(), 120);
    EXPECT_EQ(record.total_hp(), 120);
    EXPECT_EQ(record.attack(), 40);
    // A text without a colon is a single value and is read whole.
    EXPECT_EQ(record.total_defense(), 30);
    EXPECT_EQ(record.speed(), 0) << "an empty list reads 0";
    // Character 12 has root id 12 in the master, yet the record keeps the 1 it was built with.
    // Code that needs the family of a placeholder has to take it from the master.
    EXPECT_EQ(record.character_root_id(), 1) << "the family ids stay as they were";
}

TEST_F(CharacterRowTest, SynthesisStillRaisesLevelLimitOrSkill) {
    struct Case {
        int lv, limitNum, skillLv;
        bool synthesis;
    };
    // Character 1 ends at level 30, and the other two caps are 4 limit steps and skill level 5.
    // One value below its cap is enough: 30/4/4 has a skill level left, 29/4/5 a level, 30/3/5 a
    // limit step. 30/4/5 has nothing left, and 31/4/5, above the cap, counts as full too.
    const Case cases[] = {
        {30, 4, 4, true}, {30, 4, 5, false}, {29, 4, 5, true}, {30, 3, 5, true}, {31, 4, 5, false},
    };
    for (const Case& c : cases) {
        const UserCharacterValueEx record(json(R"({"character_id": 1, "lv": )" + std::to_string(c.lv) +
                                               R"(, "limit_num": )" + std::to_string(c.limitNum) + R"(, "skill_lv": )" +
                                               std::to_string(c.skillLv) + "}"));
        EXPECT_EQ(record.isSynthesis(), c.synthesis) << c.lv << " " << c.limitNum << " " << c.skillLv;
    }
}

TEST_F(CharacterRowTest, RosterQuestions) {
    // The JSON lists u_ids 5, 3, 9, out of order, while the lists expected below are ascending.
    // Rows b and c are both in evolution, which makes the choice between them visible.
    UserCharacter* characters = roster(R"(,
        "a": {"u_id": 5, "character_id": 1, "lock_flg": 1, "equipment_id": 40},
        "b": {"u_id": 3, "character_id": 3, "equipment_id": 12, "evolution_stage_id": 7},
        "c": {"u_id": 9, "character_id": 2, "lock_flg": 1, "evolution_stage_id": 8})");
    // Reduces rows to their u_ids, so whole lists can be compared in one expectation.
    auto uIds = [](const std::vector<UserCharacterValueEx>& rows) {
        std::vector<int> out;
        for (const auto& row : rows) out.push_back(row.u_id());
        return out;
    };
    EXPECT_EQ(uIds(characters->getCharacterListFromCharacterId(1)), std::vector<int>{5});
    // Root 1 takes in characters 1 and 2, and so the u_ids 5 and 9; the question before it, by
    // character id, finds u_id 5 alone.
    EXPECT_EQ(uIds(characters->getCharacterListFromCharacterRootId(1)), (std::vector<int>{5, 9}));
    EXPECT_EQ(uIds(characters->getCharacterListFromCharacterKind(3)), (std::vector<int>{5, 9}));
    EXPECT_TRUE(characters->isHave(2));
    EXPECT_FALSE(characters->isHave(12));
    EXPECT_TRUE(characters->isHaveFromCharacterRootId(3));
    EXPECT_FALSE(characters->isHaveFromCharacterRootId(12));
    EXPECT_EQ(characters->getEvolutionProgUID(), 3) << "the lowest u_id in evolution";
    EXPECT_EQ(characters->getLockAllUID(), (std::vector<int>{5, 9}));
    EXPECT_EQ(characters->findCharaIdFromEquipId(12), 3) << "the character id, not the u_id";
    // 0 stands for a piece that no character wears.
    EXPECT_EQ(characters->findCharaIdFromEquipId(77), 0);
    // The equipment table is empty, so the list comes from the characters: u_id 3 wears 12, u_id 5
    // wears 40, and u_id 9 wears nothing and is left out.
    EXPECT_EQ(fill<UserEquipment>(R"({"update_time": 1})")->getAllEquipUid(), (std::vector<int>{12, 40}))
        << "in ascending character u_id";

    // The roster row has no skill id; the 4 is that of character 1 in the master.
    EXPECT_EQ(characters->getValueFromPrimaryKey(5)->getSkillId(), 4);
    // Awakening is recorded by root id, so a single row covers u_ids 5 and 9, and u_id 3 with root
    // 3 stays out.
    fill<UserCharacterAwake>(R"({"update_time": 1, "1": {"character_root_id": 1}})");
    EXPECT_TRUE(characters->getValueFromPrimaryKey(5)->isAwake());
    EXPECT_TRUE(characters->getValueFromPrimaryKey(9)->isAwake()) << "every character of the line";
    EXPECT_FALSE(characters->getValueFromPrimaryKey(3)->isAwake());
}

TEST_F(CharacterRowTest, TheAnimationShowsTheWornPiecesWeapon) {
    support::TempPaths paths;
    // The file must exist before LWFNodeEx::create is called below; its path there goes without
    // the writable/ part.
    paths.writeFile("writable/flash/lwf/chara/chara.lwf", R"({"version": 1, "stage": [100, 100], "fps": 30,
      "images": ["chara.png", "chara_graphic_weapon(ID).png"], "root": {"frames": 2}})");
    // The picture is found in steps: the character's equipment_id 40 is the u_id of an owned
    // piece, that piece is equipment 8, and the master gives it root id 21, which names the
    // folder.
    fill<EquipmentMaster>(R"({"update_time": 1, "8": {"equipment_id": 8, "equipment_root_id": 21}})");
    fill<UserEquipment>(R"({"update_time": 1, "a": {"u_id": 40, "equipment_id": 8}})");
    UserCharacter* characters = roster(R"(, "a": {"u_id": 5, "character_id": 1, "equipment_id": 40},
                                            "b": {"u_id": 6, "character_id": 3})");
    engine::Handle<LWFNodeEx> node(LWFNodeEx::create("flash/lwf/chara/chara.lwf"));
    ASSERT_TRUE(node);
    characters->getValueFromPrimaryKey(5)->replaceFlashImage("chara", node.get());
    EXPECT_EQ(node->imageMap().at("chara.png"), "image/chara/1/chara.png");
    EXPECT_EQ(node->imageMap().at("chara_graphic_weapon(ID).png"), "image/equipment/21/weapon.png");
    // The same node is used again, so the weapon of the character before must be cleared and not
    // just left unset.
    characters->getValueFromPrimaryKey(6)->replaceFlashImage("chara", node.get());
    EXPECT_EQ(node->imageMap().at("chara_graphic_weapon(ID).png"), "") << "no piece, no weapon";
}

// The character requests against the local server, over the returning player's tables.
class CharacterRequestTest : public datatest::ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        // The tables are loaded before the reset, and the tests below rely on the three characters
        // with u_ids 1 to 3.
        loadAllTables();
        ASSERT_TRUE(server->reset());
        characters = UserCharacter::_instance;
        ASSERT_EQ(characters->getValueMax(), 3);
    }
    int gold() const { return UserData::_instance->getValue()->getGameMoney(); }
    // Finds the row anew each time, because a reply or a reload may have changed the table since
    // the last look.
    const UserCharacterValueEx& row(int uId) const { return *characters->getValueFromPrimaryKey(uId); }

    UserCharacter* characters = nullptr;
};

TEST_F(CharacterRequestTest, EachRequestRefreshesTheTablesOfItsReply) {
    // One request per case: the path it must reach, the call that sends it, and what the tables
    // must hold after the reply. The lambdas capture by reference and read the fixture's
    // characters member when they run, so they follow the reload made for each case.
    struct Case {
        const char* path;
        std::function<bool()> send;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"/item_data/character/evolution_entry.php", [&] { return characters->evolutionConfRequest(1, 0, 3); },
         [&] {
             // The entry marks the base, u_id 1, with its evolution stage, and the same reply also
             // refreshes quest, money and party. The roster's own question for a character in
             // evolution then finds it.
             EXPECT_EQ(row(1).evolution_stage_id(), 7);
             EXPECT_EQ(characters->getEvolutionProgUID(), 1);
             EXPECT_EQ(UserQuest::_instance->getValueFromPrimaryKey(3001)->state(), 1);
             EXPECT_EQ(gold(), 4000);
             EXPECT_TRUE(UserParty::_instance->isParty(2));
         }},
        {"/item_data/character/derivation_conf.php", [&] { return characters->derivationConfRequest(2, 0, 0); },
         [&] {
             // A derivation records the target character on the row, where the evolution above
             // records a stage.
             EXPECT_EQ(row(2).evolution_character_id(), 3);
             EXPECT_EQ(UserQuest::_instance->getValueFromPrimaryKey(3001)->state(), 1);
             EXPECT_EQ(gold(), 4500);
             EXPECT_TRUE(UserParty::_instance->isParty(1));
         }},
        {"/item_data/character/evolution_cancel.php",
         [&] { return characters->evolutionConfRequest(1, 0, 3) && characters->evolutionCancelConfRequest(); },
         [&] {
             // 0 means no character is in evolution. The entry is sent first in this case, so
             // there is something to cancel.
             EXPECT_EQ(characters->getEvolutionProgUID(), 0);
             EXPECT_EQ(UserQuest::_instance->getValueFromPrimaryKey(3001)->state(), 0);
         }},
        {"/item_data/character/evolution_bribe.php", [&] { return characters->evolutionBribeConfRequest(); },
         [&] {
             // The row keeps u_id 1 and changes its character, so whatever refers to the u_id
             // still finds it.
             EXPECT_EQ(row(1).character_id(), 2);
             EXPECT_EQ(UserData::_instance->getValue()->getRealMoneyPoint(), 90);
         }},
        {"/item_data/character/evolution_complete.php", [&] { return characters->evolutionCompleteConfRequest(); },
         [&] { EXPECT_EQ(row(1).character_id(), 2); }},
        {"/item_data/character/lock_conf.php", [&] { return characters->lockConfRequest(3); },
         [&] { EXPECT_TRUE(row(3).lock_flg()); }},
        {"/item_data/character/guest_conf.php", [&] { return characters->guestConfRequest({2}); },
         [&] {
             EXPECT_EQ(UserStatus::_instance->getValue()->getGuestUId1(), 2);
             // A single guest takes the first place, and the places after it are emptied.
             EXPECT_EQ(UserStatus::_instance->getValue()->getGuestUId2(), 0);
         }},
        {"/item_data/character/new_conf.php", [&] { return characters->newConfRequest(3); },
         [&] { EXPECT_FALSE(row(3).new_flag()); }},
        {kSell, [&] { return characters->sellConfRequest({3}); },
         [&] {
             EXPECT_EQ(characters->findValue(3), nullptr);
             EXPECT_EQ(gold(), 5100) << "the account store pays 100 for a first-level N";
             EXPECT_EQ(UserData::_instance->getValue()->getRingNum(), 31);
             // The sale and the two syntheses each keep a request state of their own, and the
             // qualifier says whose is asked for.
             EXPECT_EQ(characters->Sell::getRequestState(), UserCharacter::Sell::kStateApplied);
         }},
        {kSynthesis, [&] { return characters->synthesisConfRequest(1, {3}); },
         [&] {
             EXPECT_EQ(row(1).lv(), 14);
             // The material character is used up and must stay gone after the reply.
             EXPECT_EQ(characters->findValue(3), nullptr);
             EXPECT_EQ(characters->getFeverFlg(), 1);
             EXPECT_EQ(gold(), 4800);
             EXPECT_EQ(characters->Synthesis::getRequestState(), UserCharacter::Synthesis::kStateApplied);
         }},
        {kElementSynthesis, [&] { return characters->elementSynthesisConfRequest(1, 3); },
         [&] {
             EXPECT_EQ(row(1).element_lv(), 2);
             // Element synthesis uses up ore, counted in UserMaterial, in addition to the
             // character and the gold.
             EXPECT_EQ(UserMaterial::_instance->getValueFromPrimaryKey(15)->getNum(), 16);
             EXPECT_EQ(gold(), 4900);
             EXPECT_EQ(characters->ElementSynthesis::getRequestState(), UserCharacter::ElementSynthesis::kStateApplied);
         }},
    };
    // The returning player's box allows no evolution; the server's account endpoints refuse them,
    // so the evolution requests get the fixture replies of their paths, as the tables take them.
    // The syntheses get theirs too: the server decides them by the rule tables (its own tests
    // check those), and these cases check how the tables take a reply of the Part's shape.
    auto scriptFixture = [&](const std::string& path) {
        // The fixture of a path has the same name with .json for .php: the folder is cut off the
        // front and four characters off the end, so evolution_entry.php gives
        // evolution_entry.json.
        const std::string name = path.substr(std::string("/item_data/character/").size());
        std::ifstream file(std::string(MIVY_SERVER_DATA_DIR) + "/item_data/character/" +
                           name.substr(0, name.size() - 4) + ".json");
        std::stringstream text;
        text << file.rdbuf();
        // A file that cannot be opened reads as an empty text. It is caught here, before it is
        // pasted into a reply that would not parse.
        ASSERT_FALSE(text.str().empty()) << path;
        // The file holds just the result, so it is wrapped into a list of one reply.
        ASSERT_TRUE(server->script(path, "[{\"result\": " + text.str() + "}]"));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Each case changes the tables, so the next one loads them again. The server has been
        // reset at the end of the case before, which makes the loaded account the starting one.
        loadAllTables();
        // Taken again after the load, so that the lambdas work on the table now in use.
        characters = UserCharacter::_instance;
        const std::string path = c.path;
        // This matches both syntheses, since the element path contains the word as well.
        if (path.find("synthesis") != std::string::npos) scriptFixture(path);
        if (path.find("evolution") != std::string::npos || path.find("derivation") != std::string::npos) {
            scriptFixture(path);
            // The cancel case sends an entry before its own request, and that entry needs a reply
            // too. The entry's own case is left out, as its fixture was queued just above.
            if (path != "/item_data/character/evolution_entry.php") scriptFixture("/item_data/character/evolution_entry.php");
        }
        ASSERT_TRUE(c.send());
        ASSERT_TRUE(stepUntilIdle());
        // Exactly one request on the path: none would mean that the call went elsewhere, two that
        // it was repeated.
        ASSERT_EQ(server->received(c.path).size(), 1u);
        c.check();
        // Resetting here also clears the count of received requests that the next case checks.
        ASSERT_TRUE(server->reset());
    }
}

TEST_F(CharacterRequestTest, RequestsSendTheirKeys) {
    // The requests are queued together and sent by the one stepUntilIdle below, so the two guest
    // requests are told apart by their order.
    ASSERT_TRUE(characters->guestConfRequest({2}));
    // The account endpoint would refuse a route the base lacks; the keys are what is tested.
    ASSERT_TRUE(server->script("/item_data/character/evolution_entry.php", R"([{"result": {}}])"));
    // Three different numbers, so that two keys swapped by mistake would show.
    ASSERT_TRUE(characters->evolutionConfRequest(1, 2, 3));
    ASSERT_TRUE(characters->guestConfRequest({1, 2, 3, 4}));
    ASSERT_TRUE(stepUntilIdle());
    const engine::ValueMap guest = sent("/item_data/character/guest_conf.php");
    EXPECT_EQ(guest.at("u_id1").asInt(), 2);
    // Places without a guest are sent as 0 and not left out.
    EXPECT_EQ(guest.at("u_id2").asInt(), 0);
    EXPECT_EQ(guest.at("u_id3").asInt(), 0);
    // The second argument picks among the requests on one path, counted from 0, so 1 is the
    // request with four guests.
    EXPECT_EQ(sent("/item_data/character/guest_conf.php", 1).at("u_id3").asInt(), 3) << "the fourth is not sent";
    EXPECT_EQ(sent("/item_data/character/guest_conf.php", 1).count("u_id4"), 0u);
    const engine::ValueMap evolution = sent("/item_data/character/evolution_entry.php");
    EXPECT_EQ(evolution.at("base_u_id").asInt(), 1);
    EXPECT_EQ(evolution.at("evolution_index").asInt(), 2);
    EXPECT_EQ(evolution.at("material_u_id").asInt(), 3);
}

TEST_F(CharacterRequestTest, RepliesNamingNoRowChangeNothing) {
    // The first reply names a u_id the table lacks, the second names none; the lock reply below
    // carries a row with u_id 0.
    ASSERT_TRUE(server->script("/item_data/character/new_conf.php", R"([{"result": {"uid": 77}}, {"result": {}}])"));
    ASSERT_TRUE(server->script("/item_data/character/lock_conf.php", R"([{"result": {"data": {"u_id": 0}}}])"));
    ASSERT_TRUE(characters->newConfRequest(3));
    ASSERT_TRUE(characters->newConfRequest(3));
    ASSERT_TRUE(characters->lockConfRequest(3));
    ASSERT_TRUE(stepUntilIdle());
    // u_id 3 begins as new and unlocked, so both flags would differ here if a reply had been
    // applied to it.
    EXPECT_TRUE(row(3).new_flag());
    EXPECT_FALSE(row(3).lock_flg());
    // Neither 77 nor 0 was added as a row.
    EXPECT_EQ(characters->getValueMax(), 3);
}

TEST_F(CharacterRequestTest, GivenUpSalesAndSynthesesBringTheirRowsBack) {
    // Kept from before the first case and compared after each one, to show that the removed row
    // itself comes back. Screens holding such a pointer would notice a replacement.
    const UserCharacterValueEx* spare = characters->getValueFromPrimaryKey(3);
    struct Case {
        const char* path;
        const char* script;
        const char* popup;
        std::function<bool()> send;
    };
    // The sale takes two rows away, so the count of 3 afterwards needs both of them back. The HTTP
    // error leads to another popup than an error code in a reply.
    const Case cases[] = {
        {kSell, R"([{"http": 500}])", "HttpConnectErrorPopUp", [&] { return characters->sellConfRequest({3, 2}); }},
        {kSynthesis, R"([{"code": 3}])", "UnexpectedErrorPopup", [&] { return characters->synthesisConfRequest(1, {3}); }},
        {kElementSynthesis, R"([{"code": 3}])", "UnexpectedErrorPopup",
         [&] { return characters->elementSynthesisConfRequest(1, 3); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // The failure has to be queued before the request is sent, or the server would answer by
        // its own rules.
        ASSERT_TRUE(server->script(c.path, c.script));
        ASSERT_TRUE(c.send());
        EXPECT_EQ(characters->findValue(3), nullptr) << "taken before the reply";
        ASSERT_TRUE(stepUntilFailed());
        ASSERT_TRUE(answerStartOverPopup(c.popup));
        EXPECT_EQ(characters->getValueMax(), 3);
        EXPECT_EQ(characters->getValueFromPrimaryKey(3), spare) << "the same row object";
        // The gold is the same after each failure, so the cases can follow one another without a
        // reload.
        EXPECT_EQ(gold(), 5000);
    }
}

TEST_F(CharacterRequestTest, AGivenUpElementSynthesisPutsTheMaterialCountBack) {
    // Alto (fire) at element level 1 takes four silver ores.
    ASSERT_TRUE(UserMaterial::_instance->setNum(15, 10));
    ASSERT_TRUE(server->script(kElementSynthesis, R"([{"code": 3}])"));
    ASSERT_TRUE(characters->elementSynthesisConfRequest(1, 3));
    EXPECT_EQ(UserMaterial::_instance->getValueFromPrimaryKey(15)->getNum(), 6);
    ASSERT_TRUE(stepUntilFailed());
    ASSERT_TRUE(answerStartOverPopup("UnexpectedErrorPopup"));
    EXPECT_EQ(UserMaterial::_instance->getValueFromPrimaryKey(15)->getNum(), 10);
    // The used-up character returns together with the ore; restoring one without the other would
    // leave the player short.
    EXPECT_NE(characters->findValue(3), nullptr);
    const engine::ValueMap params = sent(kElementSynthesis);
    EXPECT_EQ(params.at("base_id").asInt(), 1);
    // The material sent is the character's u_id 3, not the ore's id 15.
    EXPECT_EQ(params.at("material_id").asInt(), 3);
}

}  // namespace
