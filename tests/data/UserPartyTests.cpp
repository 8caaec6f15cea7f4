/*
 * Exercises the rules for filling a party's slots, choosing its theme skills, finding parties by
 * use and saving a party to the server. The first fixture works on small tables in memory: a row
 * validates each change against the owned characters, the masters and the status' cost limit, and
 * the table forwards calls to the row of a given party id. The second posts edited parties to the
 * local server. There an edit goes into the table's row at once, while a separate accepted copy
 * follows when the save succeeds and is put back when it fails.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "data/ini/QuestOriginalDeckBonusIni.h"
#include "data/master/CharacterMaster.h"
#include "data/master/CharacterRanking.h"
#include "data/master/ThemaSkillMaster.h"
#include "data/user/UserCharacter.h"
#include "data/user/UserData.h"
#include "data/user/UserParty.h"
#include "data/user/UserStatus.h"

namespace {

using datatest::fill;
using datatest::json;

// Characters 1 and 2 share root 1 (costs 3 and 5), 3 is root 3 (cost 8), 4 root 4 (cost 10).
// The player owns u_id 1 (character 1), 2 (3), 3 (1 again), 4 (4) and 5 (2).
class PartyRowTest : public datatest::TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        fill<CharacterMaster>(R"({"update_time": 1,
          "1": {"character_id": 1, "character_root_id": 1, "cost": 3, "thema_ids": "1:2"},
          "2": {"character_id": 2, "character_root_id": 1, "cost": 5, "thema_ids": "1:2"},
          "3": {"character_id": 3, "character_root_id": 3, "cost": 8, "thema_ids": "3"},
          "4": {"character_id": 4, "character_root_id": 4, "cost": 10, "thema_ids": "3:1"}})");
        fill<UserCharacter>(R"({"update_time": 1,
          "a": {"u_id": 1, "character_id": 1, "total_hp": 100, "total_attack": 50},
          "b": {"u_id": 2, "character_id": 3, "total_hp": 300, "total_attack": 20},
          "c": {"u_id": 3, "character_id": 1}, "d": {"u_id": 4, "character_id": 4}, "e": {"u_id": 5, "character_id": 2}})");
        // 21 is exactly the cost of party 1's members (3 + 8) plus character 4 (10), so the limit
        // itself can be tested and then undercut by one.
        partyCost(21);
        fill<UserData>(R"({"update_time": 1, "1": {"party_id": 2}})");
        // The rows have gaps: 12, 13, 15 and 17 are missing, which lets the tests tell a party id
        // that belongs to a use from one that has a row.
        parties = fill<UserParty>(R"({"update_time": 1,
          "1": {"party_id": 1, "id1": 1, "id3": 2, "thema_skill_id1": 2},
          "2": {"party_id": 2},
          "11": {"party_id": 11, "id2": 2, "id4": 4},
          "14": {"party_id": 14}, "16": {"party_id": 16}})");
    }
    void TearDown() override {
        // The bonus test installs a provider that captures a local variable by reference. It has
        // to be cleared here, or later tests could call it after that variable is gone.
        QuestOriginalDeckBonusIni::setCharacterRankingProvider(nullptr);
        TableTest::TearDown();
    }
    // Replaces the whole status table with a single row. Party rows read the limit at the time of
    // a check, so a call in mid-test changes the next answer without reloading the parties.
    static void partyCost(int cost) {
        fill<UserStatus>(R"({"update_time": 1, "1": {"party_cost": )" + std::to_string(cost) + "}}");
    }
    // Gives the table's own row, not a copy, so changes made through the reference change the
    // table. The lookup is dereferenced directly: use it with a party that has a row.
    UserPartyValueEx& party(int partyId) { return *parties->findValue(partyId); }
    static std::vector<int> ids(const std::vector<UserPartyValueEx>& rows) {
        std::vector<int> out;
        for (const auto& row : rows) out.push_back(row.party_id());
        return out;
    }

    UserParty* parties = nullptr;
};

TEST_F(PartyRowTest, ARowReadsItsSlotsIntoListsAndCostsItsMembers) {
    const UserPartyValueEx& first = party(1);
    // Empty slots stay in the list as 0, so an index in the list is always the slot number less
    // one.
    EXPECT_EQ(first.getIdList(), (std::vector<int>{1, 0, 2, 0, 0}));
    EXPECT_EQ(first.getThemaSkillList(), (std::vector<int>{2, 0, 0}));
    // Character 1 costs 3 and character 3 costs 8.
    EXPECT_EQ(first.getPartyCost(), 11);
    EXPECT_EQ(first.getSetCharacterCnt(), 2);
    EXPECT_EQ(parties->getSetCharacterCnt(2), 0);
    EXPECT_EQ(parties->getSetCharacterCnt(3), 0) << "a party without a row";
    // A missing party still yields a record that can be read. Its lists are empty instead of
    // holding zeros, which tells it apart from party 1's list with its empty slots.
    const UserPartyValueEx* missing = parties->getValueFromPrimaryKey(3);
    EXPECT_TRUE(missing->getIdList().empty());
    EXPECT_TRUE(missing->getThemaSkillList().empty());

    UserPartyValueEx edited = first;
    // Setting the list replaces just the list: no length or ownership is checked, and the slot
    // columns and cost are not recalculated. They catch up when the edit is copied into a row slot
    // by slot.
    edited.setIdList({4, 4});
    EXPECT_EQ(edited.getIdList(), (std::vector<int>{4, 4}));
    EXPECT_EQ(edited.id1(), 1) << "the slot columns and the cost stay";
    EXPECT_EQ(edited.getPartyCost(), 11);

    // The lookup goes from u_id to the owned character: slot 3 holds u_id 2, which is character 3.
    // An empty slot gives a blank record with u_id 0, so the positions still match the slots.
    const std::vector<UserCharacterValueEx> members = parties->getPartyUserCharacter(1);
    ASSERT_EQ(members.size(), 5u) << "one record per slot";
    EXPECT_EQ(members[0].u_id(), 1);
    EXPECT_EQ(members[1].u_id(), 0);
    EXPECT_EQ(members[2].character_id(), 3);
    EXPECT_TRUE(parties->getPartyUserCharacter(3).empty());
}

TEST_F(PartyRowTest, WhoMayJoinAParty) {
    // Party 1: u_id 1 (root 1, cost 3) in slot 1, u_id 2 (root 3, cost 8) in slot 3; limit 21.
    const UserPartyValueEx& first = party(1);
    struct Case {
        int uId;
        int slot;
        bool check;
        int expected;
        const char* what;
    };
    // The tests run in a fixed order and the first that fails decides: ownership, another slot,
    // same root, cost. The member now in the target slot is left out of the root and cost tests.
    // For u_id 4 in slot 3 the cost is 11 - 8 + 10 = 13, and u_id 3 may take slot 1 because the
    // other root 1 character leaves it.
    const Case cases[] = {
        {99, 2, true, UserPartyValueEx::kRegistNotOwned, "a u_id without a row"},
        {99, 2, false, UserPartyValueEx::kRegistNotOwned, "not owned, whatever the check"},
        {4, 5, false, UserPartyValueEx::kRegisterable, "the check off asks ownership only"},
        {2, 2, true, UserPartyValueEx::kRegistInOtherSlot, "already in slot 3"},
        {1, 3, true, UserPartyValueEx::kRegistInOtherSlot, "in slot 1 too, before slot 1's root test"},
        {3, 2, true, UserPartyValueEx::kRegistSameRoot, "another character of root 1"},
        {5, 4, true, UserPartyValueEx::kRegistSameRoot, "an evolved one of root 1"},
        {4, 2, true, UserPartyValueEx::kRegisterable, "cost 21, the limit itself"},
        {1, 1, true, UserPartyValueEx::kRegisterable, "into its own slot"},
        {3, 1, true, UserPartyValueEx::kRegisterable, "in place of one of its root"},
        {4, 3, true, UserPartyValueEx::kRegisterable, "in place of a member: cost 3 + 10"},
    };
    for (const Case& c : cases) EXPECT_EQ(first.isRegisterable(c.uId, c.slot, c.check), c.expected) << c.what;
    partyCost(20);
    // 11 + 10 = 21 is now one over the limit, where 21 against 21 passed above.
    EXPECT_EQ(first.isRegisterable(4, 2, true), UserPartyValueEx::kRegistCostOver) << "cost 21 over 20";
    EXPECT_EQ(first.isRegisterable(4, 2, false), UserPartyValueEx::kRegisterable);
    // Without a status there is no limit to read, and even a member going back into its own slot
    // is refused for cost. The row must ask for the status at each check and cope with its
    // absence.
    UserStatus::destroyInstance();
    EXPECT_EQ(first.isRegisterable(1, 1, true), UserPartyValueEx::kRegistCostOver) << "no status: no room at all";
}

TEST_F(PartyRowTest, PuttingAndTakingMembers) {
    // A reference, not a copy: each accepted change below is the starting point of the next one.
    UserPartyValueEx& first = party(1);
    EXPECT_FALSE(first.setCharacterID(2, 3, true)) << "root 1 is in the party";
    EXPECT_EQ(first.getIdList(), (std::vector<int>{1, 0, 2, 0, 0}));
    // Accepted changes update the list, the slot column and the cost together: 11 + 10 = 21.
    EXPECT_TRUE(first.setCharacterID(2, 4, true));
    EXPECT_EQ(first.id2(), 4);
    EXPECT_EQ(first.getPartyCost(), 21);
    // The u_id 0 stands for an empty slot and skips the membership tests. The cost goes from 21 to
    // 13.
    EXPECT_TRUE(first.setCharacterID(3, 0, true)) << "emptying needs no test";
    EXPECT_EQ(first.getIdList(), (std::vector<int>{1, 4, 0, 0, 0}));
    EXPECT_EQ(first.id3(), 0);
    EXPECT_EQ(first.getPartyCost(), 13) << "lowered by the member's 8";
    // Turning the check off waives the slot, root and cost rules but not ownership.
    EXPECT_FALSE(first.setCharacterID(2, 99, false)) << "not owned";
    partyCost(15);
    // The party costs 13 after slot 3 was emptied; u_id 2 adds 8 for 21, over the limit of 15.
    EXPECT_FALSE(first.setCharacterID(5, 2, true)) << "cost 21 over 15";
    EXPECT_TRUE(first.setCharacterID(5, 2, false)) << "the check off lets the cost pass";
    EXPECT_EQ(first.getPartyCost(), 21);
    // Slots run from 1 to 5. The range is tested even when emptying, so 0 and 6 are refused with
    // u_id 0 as well.
    for (int slot : {0, 6}) EXPECT_FALSE(first.setCharacterID(slot, 0, false)) << slot;

    // The arguments are party, slot, u_id and check. The table looks up the row and hands the
    // change on, returning false when there is no row to change.
    EXPECT_TRUE(parties->setPartyCharacterID(2, 1, 3, true));
    EXPECT_EQ(party(2).id1(), 3);
    EXPECT_FALSE(parties->setPartyCharacterID(3, 1, 3, true)) << "a party without a row";
}

TEST_F(PartyRowTest, ThemeSkillSlots) {
    fill<ThemaSkillMaster>(R"({"update_time": 1, "1": {"skill_id": 1}, "2": {"skill_id": 2}, "3": {"skill_id": 3}})");
    UserPartyValueEx& first = party(1);
    EXPECT_FALSE(first.setThemaSkillID(2, 7)) << "not in the master";
    // A skill may sit in one slot at a time, so moving it means emptying the old slot first.
    // Setting it again where it already is counts as success.
    EXPECT_FALSE(first.setThemaSkillID(2, 2)) << "in slot 1 already";
    EXPECT_TRUE(first.setThemaSkillID(1, 2)) << "into its own slot";
    EXPECT_TRUE(first.setThemaSkillID(3, 3));
    EXPECT_EQ(first.thema_skill_id3(), 3);
    // Skill 0 empties the slot although the master has no such row.
    EXPECT_TRUE(first.setThemaSkillID(1, 0));
    EXPECT_EQ(first.getThemaSkillList(), (std::vector<int>{0, 0, 3}));
    // Theme skills have slots 1 to 3, two fewer than the members.
    for (int slot : {0, 4}) EXPECT_FALSE(first.setThemaSkillID(slot, 1)) << slot;
    EXPECT_TRUE(parties->setPartyThemaSkillId(2, 2, 1));
    EXPECT_FALSE(parties->setPartyThemaSkillId(3, 1, 1));
}

TEST_F(PartyRowTest, AvailableSkillsAndTheAutomaticChoice) {
    // Party 1's members hold themes 1, 2 (u_id 1) and 3 (u_id 2).
    fill<ThemaSkillMaster>(R"({"update_time": 1,
      "1": {"skill_id": 1, "thema_ids": "1:3", "kind": 2, "value": "5"},
      "2": {"skill_id": 2, "thema_ids": "", "kind": 1, "value": "0:10:0:0"},
      "3": {"skill_id": 3, "thema_ids": "3:3", "kind": 1, "value": "0:99:0:0"},
      "4": {"skill_id": 4, "thema_ids": "2", "kind": 4, "value": "30"}})");
    // A requirement is counted per holder. Skill 1 needs themes 1 and 3, which u_id 1 and u_id 2
    // supply between them. Skill 3 needs theme 3 twice and a single member has it, so it is left
    // out.
    EXPECT_EQ(parties->getThemaSkillPossibleIds(1), (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(parties->getThemeLeave(1), (std::vector<int>{1, 2, 4})) << "three fit: in id order";
    EXPECT_EQ(parties->getThemaSkillPossibleIds(2), (std::vector<int>{2})) << "no requirement: any party";
    EXPECT_EQ(parties->getThemeLeave(2), (std::vector<int>{2}));
    // The index is a position in the list, not a skill id: position 2 is skill 4.
    EXPECT_EQ(parties->getThemaSkillPossibleList(1).at(2).value(), "30");
    EXPECT_TRUE(parties->getThemeLeave(3).empty());
    EXPECT_TRUE(parties->getThemaSkillPossibleList(3).empty());

    // Four available, two of kind 1: those two in id order, then the best other by kind, value
    // (the larger first) and id.
    fill<ThemaSkillMaster>(R"({"update_time": 1,
      "1": {"skill_id": 1, "kind": 4, "value": "10"},
      "2": {"skill_id": 2, "kind": 1, "value": "0:1:0:0"},
      "3": {"skill_id": 3, "kind": 2, "value": "3"},
      "5": {"skill_id": 5, "kind": 1, "value": "0:50:0:0"}})");
    // Two status skills fit, so they keep id order and 2 comes before 5 although 5 is stronger.
    // For the last slot kind is compared before value: skill 3 of kind 2 beats skill 1 of kind 4
    // in spite of 3 against 10.
    EXPECT_EQ(parties->getThemeLeave(1), (std::vector<int>{2, 5, 3}));
    fill<ThemaSkillMaster>(R"({"update_time": 1,
      "1": {"skill_id": 1, "kind": 2, "value": "3"},
      "2": {"skill_id": 2, "kind": 1, "value": "0:1:0:0"},
      "3": {"skill_id": 3, "kind": 2, "value": "12.5"},
      "4": {"skill_id": 4, "kind": 2, "value": "much"},
      "5": {"skill_id": 5, "kind": 1, "value": "0:50:0:0"}})");
    // The candidates for the last slot are all of kind 2, so the value decides: 12 for skill 3, 3
    // for skill 1, 0 for skill 4. Text that is no number must rank last without failing.
    EXPECT_EQ(parties->getThemeLeave(1), (std::vector<int>{2, 5, 3})) << "12.5 ranks as 12, \"much\" as 0";

    // More status skills than slots: the strongest by summed attack, then hp, defense, speed, id.
    fill<ThemaSkillMaster>(R"({"update_time": 1,
      "1": {"skill_id": 1, "kind": 1, "value": "0:5:0:0"},
      "2": {"skill_id": 2, "kind": 1, "value": "500:1:0:0"},
      "3": {"skill_id": 3, "kind": 1, "value": "0:5:0:0"},
      "4": {"skill_id": 4, "kind": 1, "value": "10:5:0:0"},
      "6": {"skill_id": 6, "kind": 3, "value": "9"}})");
    // With four status skills for three slots the order is by strength, not id. Skills 1, 3 and 4
    // have attack 5 and 4 leads by its hp of 10; 1 and 3 are equal, so the lower id goes first.
    // Skill 2 drops out with attack 1 despite 500 hp, and kind 3 gets no slot.
    EXPECT_EQ(parties->getThemeLeave(1), (std::vector<int>{4, 1, 3}));
}

TEST_F(PartyRowTest, PartiesOfEachUse) {
    std::vector<UserPartyValueEx> rows;
    // Party 15 belongs to this use but has no row, so it is skipped and not returned as a blank.
    parties->getPartyFromKind(UserParty::kUsePartyKind4, rows);
    EXPECT_EQ(ids(rows), (std::vector<int>{14, 16}));
    rows.clear();
    parties->getPartyFromKind(UserParty::kUsePartyKindNormal, rows);
    EXPECT_EQ(ids(rows), (std::vector<int>{1, 2}));
    rows.clear();
    // The cast makes a value outside the named uses; it must give no parties and leave the vector
    // empty.
    parties->getPartyFromKind(static_cast<UserParty::UsePartyKind>(7), rows);
    EXPECT_TRUE(rows.empty());

    struct Case {
        int kind;
        int selected;
        int first;
        int size;
    };
    // The normal use takes its selected party from the user data (2). Uses 1 to 5 select their
    // first party. Size counts the ids set aside for a use, not the rows: kind 4 has size 3 with
    // rows for 14 and 16 alone. An unknown use falls back to the normal selection and first party
    // but has size 0.
    const Case cases[] = {
        {0, 2, 1, 2}, {1, 11, 11, 1}, {2, 12, 12, 1}, {3, 13, 13, 1}, {4, 14, 14, 3}, {5, 17, 17, 1}, {7, 2, 1, 0},
        {-1, 2, 1, 0},
    };
    for (const Case& c : cases) {
        const auto kind = static_cast<UserParty::UsePartyKind>(c.kind);
        EXPECT_EQ(parties->getSelectedPartyId(kind), c.selected) << c.kind;
        EXPECT_EQ(parties->getFirstPartyId(kind), c.first) << c.kind;
        EXPECT_EQ(parties->getPartySizeFromKind(kind), c.size) << c.kind;
    }
    // Selection leads to party 11, whose columns id2 and id4 show up at the second and fourth
    // places.
    EXPECT_EQ(parties->getUserPartyValueBySelectedPartyId(UserParty::kUsePartyKind1).getIdList(),
              (std::vector<int>{0, 2, 0, 4, 0}));
    EXPECT_EQ(parties->getUserPartyValueBySelectedPartyId(UserParty::kUsePartyKindEvolution).party_id(), 0)
        << "party 12 has no row";

    // The u_ids of all parties are merged in ascending order, without the zeros of empty slots and
    // with u_id 2, a member of parties 1 and 11, listed once.
    EXPECT_EQ(parties->getAllUID(), (std::vector<int>{1, 2, 4})) << "u_id 2 sits in two parties";
    EXPECT_TRUE(parties->isParty(4));
    EXPECT_FALSE(parties->isParty(3));
    // Empty slots hold 0, so a plain search would find it; 0 must still not count as a member.
    EXPECT_FALSE(parties->isParty(0));
    // Keyed by party id and limited to the normal parties 1 and 2; party 11 has members but is for
    // another use.
    const std::map<int, std::vector<int>> normal = parties->getNormalQuestParty();
    EXPECT_EQ(normal.size(), 2u);
    EXPECT_EQ(normal.at(1), (std::vector<int>{1, 0, 2, 0, 0}));
    EXPECT_FALSE(parties->isOriginalDeckBonus());
}

TEST_F(PartyRowTest, AnEditedPartyIsCopiedIntoItsRow) {
    fill<ThemaSkillMaster>(R"({"update_time": 1, "1": {"skill_id": 1}, "2": {"skill_id": 2}})");
    UserPartyValueEx edited = party(1);
    // The list is accepted as it stands, even with the unknown u_id 99; the check comes when it is
    // copied into the row.
    edited.setIdList({3, 99, 0, 4, 0});
    // The copy starts with skill 2 in slot 1. That slot has to be emptied before skill 2 can go
    // into slot 3, because a skill already in another slot is refused.
    ASSERT_TRUE(edited.setThemaSkillID(1, 0));
    ASSERT_TRUE(edited.setThemaSkillID(2, 1));
    ASSERT_TRUE(edited.setThemaSkillID(3, 2));
    parties->setPartyData(edited);
    const UserPartyValueEx& row = party(1);
    EXPECT_EQ(row.getIdList(), (std::vector<int>{3, 0, 0, 4, 0})) << "u_id 99 is no one's: slot 2 stays";
    EXPECT_EQ(row.id4(), 4);
    // The cost is worked out for the row from its new members, 3 + 10. The edited copy still
    // carried 11, since replacing its list leaves its cost alone.
    EXPECT_EQ(row.getPartyCost(), 13);
    EXPECT_EQ(row.getThemaSkillList(), (std::vector<int>{0, 1, 2}));

    // The row's slots are emptied first, so that a skill moves from slot 3 to slot 1; a skill the
    // master has lost since the edit leaves its slot empty.
    UserPartyValueEx moved = row;
    ASSERT_TRUE(moved.setThemaSkillID(3, 0));
    ASSERT_TRUE(moved.setThemaSkillID(1, 2));
    ASSERT_EQ(moved.getThemaSkillList(), (std::vector<int>{2, 1, 0}));
    // Skill 1 passed the check while the copy was edited and is removed from the master before the
    // copy is applied, so the second check, on the way into the row, is the one that drops it.
    fill<ThemaSkillMaster>(R"({"update_time": 1, "2": {"skill_id": 2}})");
    parties->setPartyData(moved);
    EXPECT_EQ(party(1).getThemaSkillList(), (std::vector<int>{2, 0, 0}));
}

TEST_F(PartyRowTest, MembersWhoEarnTheOwnDeckBonus) {
    // Character 3 is ranked 4th; the others are not ranked and the table has no row for them.
    QuestOriginalDeckBonusIni* bonus = fill<QuestOriginalDeckBonusIni>(R"({"update_time": 1,
        "0": {"min": 1, "max": 10, "point": 30}, "1": {"min": 11, "max": 20, "point": 10}})");
    CharacterRanking ranking;
    engine::ValueMap reply = json(R"({"character_ranking": {"0": {"character_id": 3, "rank": 4, "point": 900}}})");
    ranking.setValue(reply, "character_ranking");
    // The provider hands out a pointer to the local ranking, so it is valid no longer than this
    // test.
    QuestOriginalDeckBonusIni::setCharacterRankingProvider([&ranking] { return &ranking; });
    // Character 3 at rank 4 falls in the row for 1 to 10 and earns 30. Character 1 has no rank and
    // takes the last row's 10 points, so u_id 1 is in the list too.
    EXPECT_EQ(party(1).getOriginalDeckBonusUIDList(), (std::vector<int>{1, 2})) << "unranked earns the last row";
    engine::ValueMap update = json(R"({"update_time": 2,
        "0": {"min": 1, "max": 10, "point": 30}, "1": {"min": 11, "max": 20, "point": 0}})");
    bonus->initResponse(update);
    // With the last row at 0 points the unranked member earns nothing and leaves the list, while
    // the ranked one keeps its 30.
    EXPECT_EQ(party(1).getOriginalDeckBonusUIDList(), (std::vector<int>{2}));
}

// Saving parties against the local server, over the returning player's tables: party 1 holds
// Alto (u_id 1) and Lilith (u_id 2) with the travellers' skill (2), party 2 Lilith alone.
class PartySaveTest : public datatest::ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        // The tables are loaded first and the server reset afterwards, so the requests made by
        // loading are not counted among those a test inspects.
        loadAllTables();
        ASSERT_TRUE(server->reset());
        parties = UserParty::_instance;
        ASSERT_EQ(parties->getValueFromPrimaryKey(1)->getIdList(), (std::vector<int>{1, 2, 0, 0, 0}));
    }
    // The editor's working copy of party 1: Lilith moved to slot 3, the witch's skill (3) added.
    UserPartyValueEx edited() const {
        // Works on a copy, so the table is unchanged until the copy is passed to setPartyData.
        // Lilith must leave slot 2 before she can enter slot 3, or she would be refused as being
        // in another slot. The steps use EXPECT because a gtest ASSERT cannot be used in a
        // function that returns a value.
        UserPartyValueEx party = *parties->getValueFromPrimaryKey(1);
        EXPECT_TRUE(party.setCharacterID(2, 0, true));
        EXPECT_TRUE(party.setCharacterID(3, 2, true));
        EXPECT_TRUE(party.setThemaSkillID(3, 3));
        return party;
    }
    // Reads the row as the game sees it now, which may hold an unsaved edit; getAcceptedValue
    // gives the saved state.
    std::vector<int> members(int partyId) const { return parties->getValueFromPrimaryKey(partyId)->getIdList(); }
    std::vector<int> skills(int partyId) const {
        return parties->getValueFromPrimaryKey(partyId)->getThemaSkillList();
    }

    UserParty* parties = nullptr;
};

TEST_F(PartySaveTest, ASavedPartyPostsItsSlotsAndBecomesTheAcceptedOne) {
    // The edit shows in the row at once, but the accepted copy must keep the old members, as it is
    // what a failed save goes back to.
    parties->setPartyData(edited());
    EXPECT_EQ(parties->getAcceptedValue(1)->getIdList(), (std::vector<int>{1, 2, 0, 0, 0})) << "not saved yet";
    ASSERT_TRUE(parties->partyConfRequest(1));
    ASSERT_TRUE(stepUntilIdle());
    const engine::ValueMap request = sent(UserParty::kPartyConfPath);
    EXPECT_EQ(request.at("party_id").asInt(), 1);
    // Zeros are sent for empty slots, so the server can tell slot 3 from slot 2 by position.
    EXPECT_EQ(request.at("list").asString(), "1,0,2,0,0");
    EXPECT_EQ(request.at("skill_list").asString(), "2,0,3");
    EXPECT_EQ(members(1), (std::vector<int>{1, 0, 2, 0, 0}));
    EXPECT_EQ(skills(1), (std::vector<int>{2, 0, 3}));
    EXPECT_EQ(parties->getAcceptedValue(1)->getIdList(), (std::vector<int>{1, 0, 2, 0, 0}));
    EXPECT_EQ(HttpClientEx::getInstance()->reportedFailureCount(), 0);

    // With no row there is nothing to post: the call returns false and the server's count stays at
    // 1.
    EXPECT_FALSE(parties->partyConfRequest(3)) << "a party without a row";
    EXPECT_EQ(server->received(UserParty::kPartyConfPath).size(), 1u);
}

TEST_F(PartySaveTest, AGivenUpSavePutsBackThePartyAsTheServerLastHeldIt) {
    // The scripted error code stands in for the server's normal answer to the save.
    ASSERT_TRUE(server->script(UserParty::kPartyConfPath, R"([{"code": 3}])"));
    parties->setPartyData(edited());
    ASSERT_TRUE(parties->partyConfRequest(1));
    EXPECT_EQ(members(1), (std::vector<int>{1, 0, 2, 0, 0})) << "edited until the server answers";
    ASSERT_TRUE(stepUntilFailed());
    // The failure waits on a popup; once it is answered, members, skills and cost are checked
    // against the party as loaded.
    ASSERT_TRUE(answerStartOverPopup("UnexpectedErrorPopup"));
    EXPECT_EQ(members(1), (std::vector<int>{1, 2, 0, 0, 0}));
    EXPECT_EQ(skills(1), (std::vector<int>{2, 0, 0}));
    EXPECT_EQ(parties->getValueFromPrimaryKey(1)->getPartyCost(), 11);

    // A party saved, then edited and given up, comes back as saved.
    UserPartyValueEx second = *parties->getValueFromPrimaryKey(2);
    ASSERT_TRUE(second.setCharacterID(1, 3, true));
    parties->setPartyData(second);
    ASSERT_TRUE(parties->partyConfRequest(2));
    ASSERT_TRUE(stepUntilIdle());
    // Changes the row directly and with no copy, after the save of {3, 0, 0, 0, 0} has been
    // accepted.
    ASSERT_TRUE(parties->setPartyCharacterID(2, 2, 2, true));
    // An HTTP error takes another route than an error code in the reply and shows another popup,
    // but must restore the party in the same way.
    ASSERT_TRUE(server->script(UserParty::kPartyConfPath, R"([{"http": 500}])"));
    ASSERT_TRUE(parties->partyConfRequest(2));
    ASSERT_TRUE(stepUntilFailed());
    ASSERT_TRUE(answerStartOverPopup("HttpConnectErrorPopUp"));
    // The party returns to the last successful save with u_id 3 in slot 1, not to Lilith, whom it
    // held when the tables were loaded.
    EXPECT_EQ(members(2), (std::vector<int>{3, 0, 0, 0, 0}));
    EXPECT_EQ(members(1), (std::vector<int>{1, 2, 0, 0, 0})) << "the other party is untouched";
}

}  // namespace
