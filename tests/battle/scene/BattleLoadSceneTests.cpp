/*
 * Checks how a quest entry becomes a battle ready to play. The first tests call the static rules
 * of BattleEnemyLoadScene directly, with no battle set up: slots, campaign multipliers, speeds,
 * ghost growth and list parsing. The BattleLoadSceneTest cases go through loadBattle or setData
 * instead and read the outcome from shared managers, so tables, the party and the maintenance date
 * must be in place before that call. An entry's text names waves and enemies, which end up as
 * statuses looked up by wave index from 0 and unique id from 1. Whether a suspended file exists
 * decides between a fresh start and a resume.
 */
#include <gtest/gtest.h>

#include "BattleSceneFixture.h"
#include "data/master/EnemyMasterValueEx.h"

#include <filesystem>

#include "lib/JSON.h"

namespace {

using namespace battlescenetest;
using Load = BattleEnemyLoadScene;

// A lone enemy gets the middle slot 3, four leave the middle free and take 1, 2, 4, 5, and five
// simply use their own number. The enemy number counts from 1, hence four[i - 1].
TEST(BattleLoadSceneRules, EnemiesTakeTheirSlotsByWaveSize) {
    EXPECT_EQ(Load::getEnemyPositionId(1, 1), 3);
    const int four[] = {1, 2, 4, 5};
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(Load::getEnemyPositionId(4, i), four[i - 1]) << i;
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(Load::getEnemyPositionId(5, i), i);
}

// The map goes from a kind to a pair of attack and defense multipliers. Campaign 5 gives {3: (2.0,
// 0)}: kind 3 doubles its attack and its defense is untouched. Numbers without a campaign, such as
// 0 and 25, give an empty map, not a neutral entry.
TEST(BattleLoadSceneRules, CampaignsChangeOneStatOfOneKind) {
    // (campaign, kind, attack multiplier, defense multiplier); 0 leaves the stat alone
    struct Case {
        int campaign;
        int kind;
        float attack;
        float defense;
    };
    const Case cases[] = {{5, 3, 2.0f, 0.0f}, {1, 3, 0.0f, 1.5f}, {9, 1, 0.0f, 3.0f},
                          {16, 2, 1.5f, 0.0f}, {24, 4, 3.0f, 0.0f}};
    for (const Case& c : cases) {
        const Load::CampaignMap map = Load::campaignMapOf(c.campaign);
        ASSERT_EQ(map.size(), 1u) << c.campaign;
        // Has to be an ASSERT: map.at below throws for a kind that is not there.
        ASSERT_EQ(map.count(c.kind), 1u) << c.campaign;
        EXPECT_FLOAT_EQ(map.at(c.kind).first, c.attack) << c.campaign;
        EXPECT_FLOAT_EQ(map.at(c.kind).second, c.defense) << c.campaign;
    }
    EXPECT_TRUE(Load::campaignMapOf(0).empty());
    EXPECT_TRUE(Load::campaignMapOf(25).empty());
}

// The party's average of 100.5 rounds up to 101, and 20 and 31 together add 25, which makes 126.
// The empty party shows that share of 25 alone.
TEST(BattleLoadSceneRules, TheCommanderRunsAtThePartysRoundedAverage) {
    EXPECT_EQ(Load::commanderSpeed({100, 101}, 20, 31), 126);
    // An empty party has no average: it counts as 0 instead of a division by zero.
    EXPECT_EQ(Load::commanderSpeed({}, 20, 31), 25);
}

// Growth counts from level 1, which adds nothing. Level 11 is ten steps of 3 percent: 400 + 120 =
// 520, and 45 + 13.5 becomes 59.
TEST(BattleLoadSceneRules, AGhostGainsThreePercentALevel) {
    EXPECT_EQ(Load::ghostStat(400, 1), 400);
    EXPECT_EQ(Load::ghostStat(400, 11), 520);
    EXPECT_EQ(Load::ghostStat(45, 11), 59);  // 13.5 rounds up
}

TEST(BattleLoadSceneRules, ShortOrOddListsReadAsZero) {
    // The lists use different separators. In enemy_data an underscore parts the waves, a comma the
    // enemies and a colon the id from the level, so this text holds three waves. In the chest list
    // the colon parts the enemies of one wave, so 1:2 is one wave with chests 1 and 2.
    UserQuestEntryValueEx entry(ValueMap{{"enemy_data", Value("101:3,102:3_evil_205:10")},
                                         {"enemy_drop_chest_data", Value("1:2")},
                                         {"enemy_drop_gold_data", Value("")}});
    const Load::EntryLists lists = Load::parseEntryLists(entry);
    ASSERT_EQ(lists.waves.size(), 3u);
    EXPECT_EQ(lists.waves[0].enemies, (std::vector<std::pair<int, int>>{{101, 3}, {102, 3}}));
    EXPECT_TRUE(lists.waves[1].evil);
    EXPECT_EQ(lists.waves[2].enemies, (std::vector<std::pair<int, int>>{{205, 10}}));
    EXPECT_EQ(lists.chests, (std::vector<std::vector<int>>{{1, 2}}));
    // An empty text gives no waves at all, not one wave with a zero in it.
    EXPECT_TRUE(lists.golds.empty());
    const Load::StageEffect none = Load::parseStageEffect("0");
    EXPECT_EQ(none.element + none.effect1 + none.effect2, 0);
    const Load::StageEffect effect = Load::parseStageEffect("1:2:3");
    EXPECT_EQ(effect.element, 1);
    EXPECT_EQ(effect.effect2, 3);
    EXPECT_EQ(Load::keyBonusRange(0), 0);
    EXPECT_EQ(Load::keyBonusRange(5), 40);
}

// The quest entries the local server answers with: every enemy of every wave has its chest and
// its gold, so that no wave past the first drops nothing by a wrong separator.
TEST(BattleLoadSceneRules, EveryFixtureEntryListsAChestAndAGoldForEachEnemy) {
    int entries = 0;
    for (const auto& file : std::filesystem::directory_iterator(std::string(MIVY_SOURCE_DIR) + "/server/data/quest")) {
        const std::string name = file.path().filename().string();
        // rfind with position 0 can match only at the start of the name, so this is a prefix test.
        if (name.rfind("entry_", 0) != 0) continue;  // a quest's own entry reply
        const ValueMap reply = qfn::JSON::decodeObjectFromFile(file.path().string());
        ASSERT_TRUE(reply.count("entry")) << name;
        const Load::EntryLists lists = Load::parseEntryLists(UserQuestEntryValueEx(reply.at("entry").asValueMap()));
        ++entries;
        // The sizes are asserted because the loop below indexes chests and golds by wave number.
        // Golds may be missing altogether, but once present they need one list per wave.
        ASSERT_EQ(lists.chests.size(), lists.waves.size()) << name;
        if (!lists.golds.empty()) ASSERT_EQ(lists.golds.size(), lists.waves.size()) << name;
        for (size_t w = 0; w < lists.waves.size(); ++w) {
            // An evil wave's text carries no id and level pairs to count against, although its
            // chest list may still hold entries.
            if (lists.waves[w].evil) continue;
            EXPECT_EQ(lists.chests[w].size(), lists.waves[w].enemies.size()) << name << " wave " << w + 1;
            if (!lists.golds.empty()) {
                EXPECT_EQ(lists.golds[w].size(), lists.waves[w].enemies.size()) << name << " wave " << w + 1;
            }
        }
    }
    // Without a lower bound the test would pass unnoticed if no file name matched any more, since
    // the loop would check nothing.
    EXPECT_GE(entries, 8) << "the quest fixtures are where they were";
}

class BattleLoadSceneTest : public BattleSceneTest {};

// A battle opened before the maintenance date is known (straight from the command line) takes no
// file for its own: a file of an earlier such battle carries no date either.
TEST_F(BattleLoadSceneTest, BeforeTheMaintenanceDateNoFileIsResumedOrWritten) {
    mainte->date = "";
    loadBattle(1002, "1:2,1:2");
    EXPECT_FALSE(EnemyBattleManager::existSuspendedDataFile()) << "nothing under no date";
    // Puts a file without a date in place by hand, so the loader below has something it must
    // refuse to resume.
    ASSERT_TRUE(EnemyBattleManager::getOrCreate()->writeSuspendedDataFile());  // as the old build left it
    EnemyBattleManager::getOrCreate()->init();
    BattleEnemyLoadScene loader;
    loader.setData(entry(1002, "1:2,1:2"));
    EXPECT_FALSE(EnemyBattleManager::getOrCreate()->getIsSuspended()) << "a fresh battle";
    EXPECT_TRUE(loader.getIsSuspendedWritePending()) << "its own file follows the date";
    mainte->date = "20261227";
    // The same loader gets the same entry again once the date is known. This second call settles
    // the pending write and the file appears.
    loader.setData(entry(1002, "1:2,1:2"));
    EXPECT_FALSE(loader.getIsSuspendedWritePending());
    EXPECT_TRUE(EnemyBattleManager::existSuspendedDataFile());
}

TEST_F(BattleLoadSceneTest, OneEnemyStandsInTheMiddleAndFourAroundIt) {
    // The underscore starts a second wave, so one entry covers both layouts: wave 0 with a single
    // enemy and wave 1 with four.
    loadBattle(1001, "1:1_1:1,1:1,1:1,1:1", "0_0:0:0:0", "0_0:0:0:0");
    ASSERT_NE(enemyOf(0, 1), nullptr);
    EXPECT_EQ(enemyOf(0, 1)->getPositionId(), 3);
    const int four[] = {1, 2, 4, 5};
    for (int i = 1; i <= 4; ++i) {
        ASSERT_NE(enemyOf(1, i), nullptr);
        EXPECT_EQ(enemyOf(1, i)->getPositionId(), four[i - 1]);
    }
}

TEST_F(BattleLoadSceneTest, LevelTenAddsNineGrowths) {
    // Both enemies share master row 1 and differ in level alone. Level 1 is the bare base value,
    // level 10 adds (10 - 1) growths to each of the four stats.
    loadBattle(1001, "1:1,1:10");
    const EnemyMasterValueEx& row = *EnemyMaster::getOrCreate()->getValueFromPrimaryKey(1);
    ASSERT_NE(enemyOf(0, 2), nullptr);
    EXPECT_EQ(enemyOf(0, 1)->getBaseHpMax(), row.hp_base());
    EXPECT_EQ(enemyOf(0, 2)->getBaseHpMax(), row.hp_base() + 9 * row.hp_grow());
    EXPECT_EQ(enemyOf(0, 2)->getBaseAttack(), row.atk_base() + 9 * row.atk_grow());
    EXPECT_EQ(enemyOf(0, 2)->getBaseDefense(), row.def_base() + 9 * row.def_grow());
    EXPECT_EQ(enemyOf(0, 2)->getBaseSpeed(), row.speed_base() + 9 * row.speed_grow());
}

TEST_F(BattleLoadSceneTest, ASixthEnemyIsNotBuiltAndMissingDropsReadZero) {
    // Six enemies are listed for five places, with a chest for the first one and no gold. Enemy 2
    // is past the end of the chest list and reads 0, as its gold does.
    loadBattle(1001, "1:1,1:1,1:1,1:1,1:1,1:1", "3", "");
    EXPECT_NE(enemyOf(0, 5), nullptr);
    EXPECT_EQ(enemyOf(0, 6), nullptr);
    EXPECT_EQ(enemyOf(0, 1)->getChestType(), 3);
    EXPECT_EQ(enemyOf(0, 2)->getChestType(), 0);
    EXPECT_EQ(enemyOf(0, 2)->getDropValue(), 0);
}

TEST_F(BattleLoadSceneTest, EmptySlotsCloseUpInUniqueIdsButKeepTheirPlaces) {
    // The returning player's party 1 holds u_ids 1 and 2; slots 2 and 4 are emptied here.
    ValueMap parties = fixtureTable("../accounts/returning/tables/user_party.json");
    ValueMap first = parties["1"].asValueMap();
    first["id1"] = Value(1);
    first["id2"] = Value(0);
    first["id3"] = Value(2);
    first["id4"] = Value(0);
    first["id5"] = Value(3);
    parties["1"] = Value(first);
    // The changed table has to be loaded before loadBattle, which builds the party from it.
    load<UserParty>(parties);
    loadBattle(1001, "1:1");
    for (int uniqueId = 1; uniqueId <= 3; ++uniqueId) {
        ASSERT_NE(party(uniqueId), nullptr) << uniqueId;
        // Unique ids 1, 2, 3 stand in slots 1, 3, 5, so slot = id * 2 - 1.
        EXPECT_EQ(party(uniqueId)->getPositionId(), uniqueId * 2 - 1);
    }
    EXPECT_EQ(party(4), nullptr);
    // User character 2 stands in slot 3 but is found under key 2: the skill data goes by the
    // closed-up number, not by the slot.
    EXPECT_EQ(BattleManager::getOrCreate()->getInitSkillData().at(2).userCharacterId, 2);
}

TEST_F(BattleLoadSceneTest, AFreshStartWritesTheFileAndAResumeKeepsItAndTheQuest) {
    loadBattle(1002, "1:2,1:2_2:4", "0:1,3", "30:30,400");
    ASSERT_TRUE(EnemyBattleManager::existSuspendedDataFile());
    EXPECT_FALSE(EnemyBattleManager::getOrCreate()->getIsSuspended());
    // The write time is kept so that the last check can tell a resume from a fresh start that
    // writes an identical file again.
    const auto written = std::filesystem::last_write_time(paths.writable() + EnemyBattleManager::getSuspendedDataPath());

    // After an app restart the quest state is empty; the file brings the battle and its place back.
    StoryManager::destroyInstance();
    EnemyBattleManager::getOrCreate()->init();
    BattleEnemyLoadScene loader;
    loader.setData(entry(1002, "1:2,1:2_2:4", "0:1,3", "30:30,400"));
    EXPECT_TRUE(EnemyBattleManager::getOrCreate()->getIsSuspended());
    EXPECT_EQ(story().getQuestId(), 1002);
    EXPECT_EQ(story().getStageId(), 1);
    EXPECT_EQ(std::filesystem::last_write_time(paths.writable() + EnemyBattleManager::getSuspendedDataPath()), written);
}

TEST_F(BattleLoadSceneTest, TheKeyCharactersBonusReachesEveryMember) {
    // Quest 1002's key character is root 1, the party's first member; the bonus list is 1:2.
    loadBattle(1002, "1:2");
    BattleManager* manager = BattleManager::getOrCreate();
    ASSERT_NE(manager->getKeyCharacterBonusKind(), PHPDefine::kKeyCharacterBonusKindNone);
    EXPECT_EQ(manager->getKeyCharacterId(), 1);
    const UserCharacterValueEx& first = *UserCharacter::getOrCreate()->getValueFromPrimaryKey(1);
    const UserCharacterValueEx& second = *UserCharacter::getOrCreate()->getValueFromPrimaryKey(2);
    // Character 1 costs 3 at rarity 1: its range [103, 45] is empty and the floor 103 is given.
    const int bonus = 103;
    // The kind of bonus is not fixed, so the test follows whichever one the manager holds. That
    // stat rises by 103 for both members, and the second member's other stat must stay at its
    // plain total.
    if (manager->getKeyCharacterBonusKind() == PHPDefine::kKeyCharacterBonusKindDefense) {
        EXPECT_EQ(party(1)->getBaseDefense(), first.total_defense() + bonus);
        EXPECT_EQ(party(2)->getBaseDefense(), second.total_defense() + bonus);
        EXPECT_EQ(party(2)->getBaseAttack(), second.total_attack());
    } else {
        EXPECT_EQ(party(1)->getBaseAttack(), first.total_attack() + bonus);
        EXPECT_EQ(party(2)->getBaseAttack(), second.total_attack() + bonus);
        EXPECT_EQ(party(2)->getBaseDefense(), second.total_defense());
    }
}

TEST_F(BattleLoadSceneTest, WithoutAKeyCharacterNoBonusIsDrawn) {
    loadBattle(1001, "1:2");
    EXPECT_EQ(BattleManager::getOrCreate()->getKeyCharacterBonusKind(), PHPDefine::kKeyCharacterBonusKindNone);
    EXPECT_EQ(BattleManager::getOrCreate()->getKeyCharacterId(), 0);
}

TEST_F(BattleLoadSceneTest, AnEvilSpiritWaveAlwaysBringsItsCommander) {
    // The returning player's ghost of continent 1 is level 15.
    loadBattle(1003, "1:2_evil_2:6", "1,2:0,3", "50,,600");
    EnemyStatus* commander = enemyOf(1, BattleBase::kCommanderUniqueId);
    ASSERT_NE(commander, nullptr);
    EXPECT_EQ(commander->getCharaType(), BattleBase::kCharaTypeOpposingCommander);
    EnemyStatus* member = enemyOf(1, 1);
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member->getCharaType(), BattleBase::kCharaTypeEnemy);
    EXPECT_EQ(member->getChestType(), 2);
}

}  // namespace
