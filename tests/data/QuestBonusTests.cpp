/*
 * Checks the bonus tables of a quest by loading small JSON tables, reloading them in place and
 * reading the points back. Own deck points run from an owned character's u_id to its character id,
 * then to its popularity rank, and last to the table row whose range holds that rank. The rank
 * comes from a provider that the fixture installs and clears again, while support points depend on
 * the fixed clock. The last test reads the same tables as filled by the server fixture, where
 * loading has to come before any use of an instance.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "data/ini/QuestKeyCharacterBonusIni.h"
#include "data/ini/QuestOriginalDeckBonusIni.h"
#include "data/ini/QuestSupportRewardIni.h"
#include "data/master/CharacterRanking.h"
#include "data/master/GameUtils.h"
#include "data/user/UserCharacter.h"
#include "data/user/UserThemaSkill.h"

namespace {

using datatest::at;
using datatest::fill;
using datatest::json;

class QuestBonusTest : public datatest::TableTest {
protected:
    void TearDown() override {
        // The provider is static and its lambda holds this fixture's address, so it must go before
        // the fixture does; otherwise a later test would read a dead ranking.
        QuestOriginalDeckBonusIni::setCharacterRankingProvider(nullptr);
        TableTest::TearDown();
    }
    // Loads a table object into the table that is there, as an update does.
    template <class T>
    static void reload(T* table, const std::string& text) {
        engine::ValueMap object = json(text);
        table->initResponse(object);
    }
    // Character 5 ranks 5th, character 50 50th.
    void rankings() {
        engine::ValueMap reply = json(R"({"character_ranking": {
            "0": {"character_id": 5, "rank": 5, "point": 900}, "1": {"character_id": 50, "rank": 50, "point": 10}}})");
        // Loading a ranking appends to it, so a second call within one test would hold each
        // character twice.
        ranking.setValue(reply, "character_ranking");
        QuestOriginalDeckBonusIni::setCharacterRankingProvider([this] { return &ranking; });
    }

    CharacterRanking ranking;
};

TEST_F(QuestBonusTest, OwnDeckPointsFollowThePopularityRank) {
    QuestOriginalDeckBonusIni* bonus = fill<QuestOriginalDeckBonusIni>(R"({"update_time": 1,
        "0": {"min": 1, "max": 10, "point": 30}, "1": {"min": 11, "max": 0, "point": 10}})");
    // An unranked character takes the points of the last row, here 10, and not 0.
    EXPECT_EQ(bonus->getFriendPoint(5), 10) << "without the quest flow's ranking every character is unranked";
    rankings();
    EXPECT_EQ(bonus->getFriendPoint(5), 30);
    // Rank 50 misses the row 1 to 10 and lands in the one that starts at 11.
    EXPECT_EQ(bonus->getFriendPoint(50), 10) << "max 0 has no upper bound";
    EXPECT_EQ(bonus->getFriendPoint(7), 10) << "unranked: the last row";

    reload(bonus, R"({"update_time": 2, "0": {"min": 1, "max": 0, "point": 5}})");
    ASSERT_EQ(bonus->getValues().size(), 1u) << "the reload replaced the rows";
    EXPECT_EQ(bonus->getFriendPoint(5), 5);

    // Both rows are bounded here, which sets the two fallbacks apart: character 5 has a rank that
    // no range holds and gets 0, while unranked character 7 still takes the last row's 8.
    reload(bonus, R"({"update_time": 3, "0": {"min": 20, "max": 30, "point": 5}, "1": {"min": 31, "max": 40, "point": 8}})");
    EXPECT_EQ(bonus->getFriendPoint(5), 0) << "no row holds rank 5";
    EXPECT_EQ(bonus->getFriendPoint(7), 8);
    reload(bonus, R"({"update_time": 4, "data_empty": 1})");
    EXPECT_EQ(bonus->getFriendPoint(7), 0) << "no rows";
}

TEST_F(QuestBonusTest, OwnDeckPointsOfOwnedCharacters) {
    fill<UserCharacter>(R"({"update_time": 1, "a": {"u_id": 8, "character_id": 5}})");
    QuestOriginalDeckBonusIni* bonus = fill<QuestOriginalDeckBonusIni>(R"({"update_time": 1,
        "0": {"min": 1, "max": 10, "point": 30}, "1": {"min": 11, "max": 0, "point": 10}})");
    rankings();
    // u_id 8 leads to character 5, which has rank 5 and so falls in the row 1 to 10.
    EXPECT_EQ(bonus->getFriendPointFromUID(8), 30);
    EXPECT_EQ(bonus->getFriendPointFromUID(0), 0);
    // The 0 matters: passed on as an unranked character, the missing u_id would earn the last
    // row's 10.
    EXPECT_EQ(bonus->getFriendPointFromUID(9), 0) << "a u_id the roster lacks is no character";
}

TEST_F(QuestBonusTest, KeyCharacterBonuses) {
    QuestKeyCharacterBonusIni* bonuses = fill<QuestKeyCharacterBonusIni>(R"({"update_time": 1,
        "1002": {"character_id": 1, "bonus_list": "1:3", "text": "攻撃か素早さアップ"},
        "1003": {"character_id": 3, "bonus_list": "2::x:4", "text": ""},
        "1004": {"character_id": 3, "bonus_list": "", "text": "t"},
        "note": {"character_id": 9}, "1005": "not a row"})");
    // The list "1:3" turns into the attack and speed kinds, in the order of the text.
    const QuestKeyCharacterBonusIni::BonusData bonus = bonuses->getBonusData(1002);
    EXPECT_EQ(bonus.characterId, 1);
    EXPECT_EQ(bonus.bonusList, (std::vector<PHPDefine::KeyCharacterBonusKind>{
                                   PHPDefine::kKeyCharacterBonusKindAttack, PHPDefine::kKeyCharacterBonusKindSpeed}));
    EXPECT_EQ(bonus.text, "攻撃か素早さアップ");
    // "2::x:4" splits into four pieces, of which the empty one and "x" drop out, leaving 2 and 4.
    EXPECT_EQ(bonuses->getBonusData(1003).bonusList.size(), 2u) << "pieces that are no number are skipped";
    EXPECT_TRUE(bonuses->getBonusData(1004).bonusList.empty());
    // Five entries besides update_time go in and three stay: "note" has no numeric key, and the
    // value of 1005 is no object.
    EXPECT_EQ(bonuses->getBonuses().size(), 3u);

    // A quest without a row gives an empty record by value, so callers need no null check.
    const QuestKeyCharacterBonusIni::BonusData none = bonuses->getBonusData(1001);
    EXPECT_EQ(none.characterId, 0);
    EXPECT_TRUE(none.bonusList.empty());
    EXPECT_EQ(none.text, "");

    reload(bonuses, R"({"update_time": 2, "1003": {"character_id": 2, "bonus_list": "2", "text": "防御"}})");
    EXPECT_EQ(bonuses->getBonusData(1002).characterId, 0) << "a quest the update leaves out has no bonus";
    EXPECT_EQ(bonuses->getBonusData(1003).characterId, 2);
}

TEST_F(QuestBonusTest, SupportPointsOfTheCampaignOnlyInsideItsWindow) {
    QuestSupportRewardIni* reward = fill<QuestSupportRewardIni>(R"({"update_time": 1,
        "start_date": "2024-04-01 00:00:00", "end_date": "2024-04-08 00:00:00",
        "default": {"guest_point": 5, "friend_point": 10}, "campaign": {"guest_point": 10, "friend_point": 20}})");
    struct Case {
        const char* now;
        bool campaign;
        int friendPoint;
        int guestPoint;
    };
    // The window includes its start and excludes its end: the last second of April 7 still counts,
    // midnight of April 8 does not.
    const Case cases[] = {
        {"2024-03-31 23:59:59", false, 10, 5},
        {"2024-04-01 00:00:00", true, 20, 10},
        {"2024-04-07 23:59:59", true, 20, 10},
        {"2024-04-08 00:00:00", false, 10, 5},
    };
    for (const Case& c : cases) {
        GameUtils::setFixedNow(at(c.now));
        EXPECT_EQ(reward->isCampaign(), c.campaign) << c.now;
        // The argument picks the column: true reads friend_point and false reads guest_point, from
        // the campaign block inside the window and from the default block outside it.
        EXPECT_EQ(reward->getFriendPoint(true), c.friendPoint) << c.now;
        EXPECT_EQ(reward->getFriendPoint(false), c.guestPoint) << c.now;
    }
    // The clock still stands at the last case, after the campaign, so the default points are the
    // ones read from here on.
    reload(reward, R"({"update_time": 2, "data_empty": 1})");
    EXPECT_EQ(reward->getFriendPoint(true), 10) << "the points stay until a load sets them anew";
    reload(reward, R"({"update_time": 3, "start_date": "2024-04-01 00:00:00", "end_date": "2024-04-08 00:00:00",
        "default": {"friend_point": 12}})");
    EXPECT_EQ(reward->getFriendPoint(true), 12);
    // A load that has a default block without guest_point sets it to 0 and does not keep the
    // earlier 5.
    EXPECT_EQ(reward->getFriendPoint(false), 0);
}

TEST_F(QuestBonusTest, AnUnlockedThemeSkillHasARow) {
    UserThemaSkill* unlocked = fill<UserThemaSkill>(R"({"update_time": 1,
        "a": {"own_id": 1001, "skill_id": 2, "insert_date": "2024-02-01 12:30:00"}})");
    // The key is skill_id, not the own_id of 1001. A miss gives an empty record that can still be
    // read, so skill_id() == 0 is the test for a locked skill.
    const UserThemaSkillValue* row = unlocked->getValueFromPrimaryKey(2);
    EXPECT_EQ(row->skill_id(), 2);
    EXPECT_EQ(row->own_id(), 1001);
    EXPECT_EQ(row->insert_date(), at("2024-02-01 12:30:00"));
    EXPECT_EQ(unlocked->getValueFromPrimaryKey(3)->skill_id(), 0) << "locked: the empty record";
}

using QuestBonusFixtureTest = datatest::ServerTest;

// The returning player's rule tables and theme skills as the start road loads them.
TEST_F(QuestBonusFixtureTest, TheStartRoadLoadsTheBonusTablesAndTheUnlockedSkills) {
    // Has to run first, since the lines below go through the _instance pointers without a check.
    loadAllTables();
    const QuestKeyCharacterBonusIni::BonusData bonus = QuestKeyCharacterBonusIni::_instance->getBonusData(1002);
    EXPECT_EQ(bonus.characterId, 1);
    EXPECT_EQ(bonus.bonusList.size(), 2u);
    EXPECT_EQ(QuestOriginalDeckBonusIni::_instance->getValues().size(), 2u);
    // 10 and not 0 shows that u_id 1 is in the roster and was treated as an unranked character.
    EXPECT_EQ(QuestOriginalDeckBonusIni::_instance->getFriendPointFromUID(1), 10) << "nobody is ranked";
    GameUtils::setFixedNow(at("2024-04-02 12:00:00"));
    EXPECT_EQ(QuestSupportRewardIni::_instance->getFriendPoint(true), 20);
    GameUtils::setFixedNow(0);
    EXPECT_EQ(UserThemaSkill::_instance->getValueFromPrimaryKey(2)->skill_id(), 2);
    EXPECT_EQ(UserThemaSkill::_instance->getValueFromPrimaryKey(3)->skill_id(), 0);
}

}  // namespace
