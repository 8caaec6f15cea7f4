/*
 * Exercises the rules a battle manager applies across a fight: handing out gimmick slots, scaling
 * by stage element, opening and clearing waves, falls and revivals, drops, the result and the
 * continue bonus. Tests fill a plain Battle description and pass it to start(), which turns it
 * into pointer maps and initialises the fixture's manager, and most then call setBeginBattleData()
 * to bring in the current wave before acting on it. Where a rule draws random numbers, the draws
 * are either scripted one by one or run over many seeds to check bounds. Expected numbers follow
 * from the combatants' base values, such as 1000 HP, 100 attack and 80 defense for a party member.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "BattleTestCombatants.h"
#include "FormulaTestFixture.h"
#include "battle/rules/EnemyBattleManager.h"
#include "data/master/EnemyMaster.h"
#include "data/user/UserConversation.h"
#include "engine/RandomSource.h"

namespace {

using battletest::combatant;
using battletest::waveEnemy;
using Gimmicks = std::vector<PHPDefine::BattleGimmickType>;

// Holds what the cases share: the battle description, its translation into init() arguments and
// short lookups into the manager. The manager and the random source come from the base fixture.
class EnemyBattleManagerTest : public battletest::FormulaTest {
protected:

    // Input for start(), with defaults that leave each rule neutral so that a test sets only what
    // it is about. The combatants are held by value here, and start() passes out their addresses.
    struct Battle {
        std::vector<CharacterStatus> party;
        std::vector<std::vector<EnemyStatus>> waves;
        // Not owned: the test keeps the friend alive beside the battle. Null means there is no
        // friend, which also changes the gimmick weights, since gimmick 6 is then out.
        const CharacterStatus* support = nullptr;
        // Shifts both ends of the range the gimmick count is drawn from. The result is kept
        // between 1 and the number of slots.
        int gimmickCorrectNum = 0;
        PHPDefine::CharacterElement stageElement = PHPDefine::kCharacterElementNone;
        BattleBase::StageEffect buff = BattleBase::kStageEffectNone;
        BattleBase::StageEffect debuff = BattleBase::kStageEffectNone;
        // Per conversation type, pairs of a key and a conversation id. The key depends on the
        // type: the wave test uses the battle number under type 1 and an enemy id under type 3.
        EnemyBattleManager::Conversations conversations;
        int questLimit = 0;
        int speedChallenge = 0;
    };

    // Takes the battle by non-const reference because the maps need mutable pointers into its
    // vectors. Anything that replaces or adds a combatant must therefore happen before this call.
    void start(Battle& battle) {
        BattleManagerBase::StatusMap statuses;
        // Members are keyed by type and position, so two with the same position would leave just
        // the later one in the map.
        for (CharacterStatus& member : battle.party) statuses[member.getCharaType()][member.getPositionId()] = &member;
        // Waves keep the order of battle.waves: the first inner vector is battle number 1.
        EnemyBattleManager::Waves waves;
        for (auto& wave : battle.waves) {
            EnemyBattleManager::Wave enemies;
            for (EnemyStatus& enemy : wave) enemies[enemy.getPositionId()] = &enemy;
            waves.push_back(enemies);
        }
        // The pattern is fixed at 0 here, so a test for another pattern has to call
        // setGimmickPattern() after start().
        manager->init(waves, statuses, battle.support, static_cast<BattleBase::GimmickPattern>(0),
                      battle.gimmickCorrectNum, battle.stageElement, battle.buff, battle.debuff, nullptr,
                      battle.conversations, {}, {}, {}, battle.questLimit, battle.speedChallenge, 0.0f);
    }

    // Four party members and three enemies.
    Battle sevenSlots() {
        // 4 + 3 = 7 combatants, matching the 7 passed to createGimmickData(). With no correction
        // that gives 7 / 4 = 1 to 7 / 2 = 3 gimmicks in integer division.
        Battle battle;
        for (int id = 1; id <= 4; ++id) battle.party.push_back(combatant(id, BattleBase::kCharaTypeParty, 50));
        battle.waves.push_back({waveEnemy(1), waveEnemy(2), waveEnemy(3)});
        return battle;
    }

    // A slot without a gimmick holds 0, so the list's size says nothing about how many were drawn.
    static int slotsWithGimmick(const Gimmicks& gimmicks) {
        return static_cast<int>(std::count_if(gimmicks.begin(), gimmicks.end(), [](auto g) { return g != 0; }));
    }

    // Both lookups answer the manager's own view of a combatant, not the entry in Battle. Enemies
    // belong to the current wave, so look them up again after setBeginBattleData() has opened
    // another one.
    CharacterStatus* party(int id) const { return manager->getCharacterStatus(BattleBase::kCharaTypeParty, id); }
    CharacterStatus* enemy(int id) const { return manager->getCharacterStatus(BattleBase::kCharaTypeEnemy, id); }
};

TEST_F(EnemyBattleManagerTest, TheNumberOfGimmickSlotsFollowsTheCorrection) {
    Battle battle = sevenSlots();
    start(battle);
    manager->setBeginBattleData();  // draws what it draws; the cases below script theirs
    random().clearScripts();
    // Correction 0: k from [7/4, 7/2] = [1, 3]; each slot's roll 1 is gimmick 1.
    for (int k : {1, 3}) {
        random().clearScripts();
        // A script entry is the value to return, then the low and high bound of the draw it
        // answers. The count comes first, followed by one roll for each of the k chosen slots; the
        // other 7 - k slots take no roll.
        script({{k, 1, 3}});
        for (int slot = 0; slot < k; ++slot) script({{1, 1, 800}});
        manager->createGimmickData(7);
        EXPECT_EQ(slotsWithGimmick(manager->getGimmickTypes()), k);
        EXPECT_EQ(manager->getGimmickTypes().size(), 7u);
    }
    random().clearScripts();
    // Unscripted, the count never leaves [1, 3] and reaches both ends.
    std::set<int> seen;
    // This loop needs the real generator, which is why the scripts are cleared just above. Seeds
    // are fixed, so the outcome is the same on each run.
    for (uint32_t seed = 1; seed <= 100; ++seed) {
        random().setSeed(seed);
        manager->createGimmickData(7);
        seen.insert(slotsWithGimmick(manager->getGimmickTypes()));
    }
    // The set is ordered, so its first and last elements are the smallest and largest counts seen.
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), 3);

    // Correction -5 still draws one slot (k from [1, 1], no draw), 10 fills every slot.
    battle = sevenSlots();
    // 1 - 5 = -4 and 3 - 5 = -2 are both raised to 1. A range with a single value costs no draw,
    // which the draw counter proves below.
    battle.gimmickCorrectNum = -5;
    start(battle);
    const uint64_t before = random().drawCount(BattleBase::kRandomStream);
    manager->createGimmickData(7);
    EXPECT_EQ(random().drawCount(BattleBase::kRandomStream) - before, 1u) << "only the one slot's roll";
    script({{1, 1, 800}});
    manager->createGimmickData(7);
    EXPECT_EQ(slotsWithGimmick(manager->getGimmickTypes()), 1);

    battle = sevenSlots();
    // 1 + 10 and 3 + 10 are both cut to the 7 slots, so again the count takes no draw and the
    // script starts directly with the seven rolls.
    battle.gimmickCorrectNum = 10;
    start(battle);
    script({{1, 1, 800}, {300, 1, 800}, {500, 1, 800}, {600, 1, 800}, {720, 1, 800}, {760, 1, 800}, {799, 1, 800}});
    manager->createGimmickData(7);
    Gimmicks drawn = manager->getGimmickTypes();
    // The slots are filled in shuffled order, so only the set of gimmicks can be compared, not
    // their positions.
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (Gimmicks{static_cast<PHPDefine::BattleGimmickType>(1), static_cast<PHPDefine::BattleGimmickType>(2),
                               static_cast<PHPDefine::BattleGimmickType>(3), static_cast<PHPDefine::BattleGimmickType>(4),
                               static_cast<PHPDefine::BattleGimmickType>(7), static_cast<PHPDefine::BattleGimmickType>(8),
                               static_cast<PHPDefine::BattleGimmickType>(8)}))
        << "pattern 0 without a friend: 1 to 249 is 1, then 2, 3, 4, 7 and 8 by their weights";
}

TEST_F(EnemyBattleManagerTest, GimmickRollsWalkTheWeights) {
    // Without a friend gimmick 6 is out: pattern 0 sums to 800. Roll r takes the first type that
    // brings r below 0, so gimmick 1 covers 1..249 and r = sum takes none.
    Battle battle = sevenSlots();
    // With a single slot the range is 0 + 10 to 0 + 10, cut to 1. The slot is thus always filled
    // and the scripted roll is the only draw.
    battle.gimmickCorrectNum = 10;
    start(battle);
    struct Case {
        int roll;
        int gimmick;
    };
    // The pairs sit on the edges. Gimmick 1 weighs 250: roll 249 leaves -1 and takes it, while
    // roll 250 leaves exactly 0 and moves on to gimmick 2. Roll 800 uses up the whole sum without
    // going below 0, so the slot stays empty.
    for (const Case& c : {Case{1, 1}, Case{249, 1}, Case{250, 2}, Case{700, 7}, Case{799, 8}, Case{800, 0}}) {
        script({{c.roll, 1, 800}});
        manager->createGimmickData(1);
        EXPECT_EQ(manager->getGimmickTypes(), (Gimmicks{static_cast<PHPDefine::BattleGimmickType>(c.gimmick)}))
            << "roll " << c.roll;
    }
}

TEST_F(EnemyBattleManagerTest, PatternOneWithoutAFriendNeverGivesTheFriendsGimmicks) {
    Battle battle = sevenSlots();
    // Fills all seven slots for each seed, so the loop checks 200 x 7 = 1400 rolls instead of one
    // to three per seed.
    battle.gimmickCorrectNum = 10;
    start(battle);
    // Must follow start(), which sets pattern 0.
    manager->setGimmickPattern(static_cast<BattleBase::GimmickPattern>(1));
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        random().setSeed(seed);
        manager->createGimmickData(7);
        for (PHPDefine::BattleGimmickType type : manager->getGimmickTypes()) {
            ASSERT_NE(type, PHPDefine::kBattleGimmickTypeFriend1) << "seed " << seed;
            ASSERT_NE(type, PHPDefine::kBattleGimmickTypeFriend2) << "seed " << seed;
        }
    }
}

TEST_F(EnemyBattleManagerTest, WithAFriendTheFirstShuffledSlotHoldsFiveAndASecondSixBecomesFive) {
    const CharacterStatus support = combatant(0, BattleBase::kCharaTypeFriend, 40);
    Battle battle = sevenSlots();
    battle.support = &support;
    start(battle);
    for (uint32_t seed = 1; seed <= 50; ++seed) {
        random().setSeed(seed);
        // The script holds the count at 1 while the seed varies the shuffle. No roll is scripted,
        // because the friend's slot is given its gimmick without one.
        script({{1, 1, 3}});
        manager->createGimmickData(7);
        Gimmicks drawn = manager->getGimmickTypes();
        std::sort(drawn.begin(), drawn.end());
        EXPECT_EQ(slotsWithGimmick(manager->getGimmickTypes()), 1) << "seed " << seed;
        // The other six slots are 0, so after sorting the one gimmick is last.
        EXPECT_EQ(drawn.back(), PHPDefine::kBattleGimmickTypeFriend1) << "seed " << seed;
    }

    // Three slots, all gimmicks: the friend's slot, then two rolls of 6 (pattern 0 with a friend:
    // 1..249 is 1, 700..899 is 6).
    battle.gimmickCorrectNum = 10;
    start(battle);
    // Two rolls for three slots, as the friend's slot needs none. Each 800 passes the 700 of the
    // earlier types and falls within the 200 of gimmick 6. The first stays 6 and the second is
    // turned into 5, giving 5, 5, 6 after sorting.
    script({{800, 1, 1000}, {800, 1, 1000}});
    manager->createGimmickData(3);
    Gimmicks drawn = manager->getGimmickTypes();
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (Gimmicks{PHPDefine::kBattleGimmickTypeFriend1, PHPDefine::kBattleGimmickTypeFriend1,
                               PHPDefine::kBattleGimmickTypeFriend2}));

    // In this mode the count and the weights play no part: each slot gets the friend's gimmick,
    // whatever the correction. The mode lasts until init() without arguments sets it back to 0.
    manager->setGimmickMode(EnemyBattleManager::kGimmickModeFriendOnly);
    manager->createGimmickData(7);
    EXPECT_EQ(manager->getGimmickTypes(), Gimmicks(7, PHPDefine::kBattleGimmickTypeFriend1));
    manager->init();
    EXPECT_EQ(manager->getGimmickMode(), 0);
}

TEST_F(EnemyBattleManagerTest, TheStageEffectScalesTheMatchingElementsBeforeTheBattle) {
    // Given to two of the three party members, which is what the skill gauge check counts: 100 + 2
    // x 10 = 120.
    const SkillData awake(7, 1, true, SkillUtils::getInitSkillCorrectMap());
    const CharacterStatus support = combatant(0, BattleBase::kCharaTypeFriend, 40);
    Battle battle;
    battle.party.push_back(combatant(1, BattleBase::kCharaTypeParty, 50, PHPDefine::kCharacterElementFire, &awake));
    battle.party.push_back(combatant(2, BattleBase::kCharaTypeParty, 50, PHPDefine::kCharacterElementEarth, &awake));
    battle.party.push_back(combatant(3, BattleBase::kCharaTypeParty, 50, PHPDefine::kCharacterElementWater));
    battle.waves.push_back({waveEnemy(1, 0, 0, 0, PHPDefine::kCharacterElementFire)});
    battle.support = &support;
    // The buff raises attack for combatants of this element, and the debuff lowers defense for
    // those of the opposite one. Water is neither, so the third member shows that others keep
    // their values.
    battle.stageElement = PHPDefine::kCharacterElementFire;
    battle.buff = BattleBase::kStageEffectAttack;
    battle.debuff = BattleBase::kStageEffectDefense;
    // 101 x 1.1 = 111.1, truncated.
    battle.party[0] = CharacterStatus(101, "c1", BattleBase::kCharaTypeParty, 0,
                                      static_cast<PHPDefine::EquipmentKindContent>(0), 1000, 101, 80, 0, 50, 1, &awake,
                                      PHPDefine::kCharacterElementFire, 1, {}, 0, PHPDefine::kCharacterKindHuman, 0, 1,
                                      nullptr);
    start(battle);

    // Base value, current value and copy must all carry the scaled number; otherwise a later reset
    // from one of them would undo the stage effect.
    EXPECT_EQ(party(1)->getBaseAttack(), 111);
    EXPECT_EQ(party(1)->getAttackValue(), 111);
    EXPECT_EQ(party(1)->getAttackCopy(), 111);
    // 80 x 0.9 = 72.
    EXPECT_EQ(party(2)->getBaseDefense(), 72) << "earth is fire's opposite: its defense drops by 10 %";
    EXPECT_EQ(party(2)->getDefenseValue(), 72);
    EXPECT_EQ(party(3)->getBaseAttack(), 100);
    // The friend is scaled like a party member, 100 x 1.1 = 110, but on the manager's own copy, as
    // the next check shows. The wave enemy works the same way: 60 becomes 66 in the manager and
    // stays 60 in the battle.
    EXPECT_EQ(manager->getFriendCharacterStatus()->getAttackValue(), 110);
    EXPECT_EQ(battle.support->getAttackValue(), 100) << "the caller's friend stays as given";
    EXPECT_EQ(manager->getWaves()[0].at(1)->getBaseAttack(), 66);
    EXPECT_EQ(battle.waves[0][0].getBaseAttack(), 60) << "the caller's enemy stays as given";
    EXPECT_EQ(manager->getSkillGauge(), BattleValue<float>(120.0f, 0.0f)) << "100 and 10 per awakened member";
    EXPECT_EQ(manager->getCharacterViewMax().at(BattleBase::kCharaTypeParty), 3);
    EXPECT_EQ(manager->getCharacterViewMax().at(BattleBase::kCharaTypeEnemy), 1);
    EXPECT_EQ(manager->getStageEffectElement(), PHPDefine::kCharacterElementFire);
}

TEST_F(EnemyBattleManagerTest, AWaveBeginsWithItsEnemiesOrderGimmicksAndConversations) {
    // Gives the two enemy ids different conversation ids, so the second wave can show whose value
    // replaces the one in the type 3 pair.
    datatest::fill<EnemyMaster>(R"({"update_time": 1, "901": {"id": 901, "encount_conversation_id": 0},
        "902": {"id": 902, "encount_conversation_id": 77}})");
    // Marks conversation 31 as already seen by the user.
    datatest::fill<UserConversation>(R"({"update_time": 1, "1": {"conversation_id": 31}})");
    Battle battle = sevenSlots();
    // A boss with a lower unique id than a plain enemy: the wave counts as no boss wave.
    battle.waves = {{waveEnemy(1, 4, 1, 30), waveEnemy(2, 0, 0, 10)}, {waveEnemy(1), waveEnemy(2, 4)}};
    battle.conversations = {
        {static_cast<PHPDefine::BattleConversationType>(1), {{1, 21}, {2, 22}}},
        {static_cast<PHPDefine::BattleConversationType>(3), {{901, 31}}},
    };
    battle.speedChallenge = 2;
    start(battle);
    EXPECT_EQ(manager->getBattleNumMax(), 2);
    // Both waves report kind 4, since this list looks for a boss anywhere in the wave. That
    // differs from getIsBoss(), which is false for the first wave below because the enemy with the
    // highest id there is a plain one.
    EXPECT_EQ(manager->getWaveEncountKinds(), (std::vector<PHPDefine::BattleEncountKind>{
                                                  static_cast<PHPDefine::BattleEncountKind>(4),
                                                  static_cast<PHPDefine::BattleEncountKind>(4)}));
    manager->setBeginBattleData();
    EXPECT_TRUE(manager->isBoss(BattleBase::kCharaTypeEnemy, 1));
    EXPECT_FALSE(manager->isBoss(BattleBase::kCharaTypeEnemy, 2));
    // Party position 1 shares its number with the boss, so the type has to be part of the lookup.
    EXPECT_FALSE(manager->isBoss(BattleBase::kCharaTypeParty, 1));
    EXPECT_FALSE(manager->getIsBoss());
    EXPECT_EQ(manager->getConversationScriptId(), 21);
    EXPECT_EQ(manager->getCharacterStatus(BattleBase::kCharaTypeEnemy).size(), 2u);
    // One entry for each living combatant, 4 + 2 = 6, and the gimmick list has one slot for each
    // of them.
    EXPECT_EQ(manager->getActionOrderData().size(), 6u);
    EXPECT_EQ(manager->getGimmickTypes().size(), 6u);
    EXPECT_FALSE(manager->getIsTimeLimit());

    // The pair was consumed: a second call answers the pending id.
    EXPECT_TRUE(manager->setConversationScriptId(static_cast<PHPDefine::BattleConversationType>(1), 1));
    // Clears the pending id. With the pair already used and nothing pending, the same call now
    // answers false.
    manager->setConversationScriptId(0);
    EXPECT_FALSE(manager->setConversationScriptId(static_cast<PHPDefine::BattleConversationType>(1), 1));

    // The second wave's boss has the highest id; its boss-appearance pair had its value replaced
    // by the enemy's own conversation id (0 for 901), and the seen conversation 31 plays as 0.
    manager->getCharacterStatus(BattleBase::kCharaTypeEnemy, 1)->setDie(0);
    manager->getCharacterStatus(BattleBase::kCharaTypeEnemy, 2)->setDie(0);
    // Moves on to the second battle number; the following setBeginBattleData() then loads that
    // wave. The order matters, as beginning first would open the old wave again.
    manager->setBattleEndType();
    manager->setBeginBattleData();
    EXPECT_TRUE(manager->getIsBoss());
    EXPECT_EQ(manager->getConversationScriptId(), 0);
    EXPECT_TRUE(manager->getBattleConversationDataList().empty());
    EXPECT_TRUE(manager->getIsTimeLimit()) << "a boss wave of a two-turn speed challenge";
    EXPECT_TRUE(manager->getCharacterStatus(BattleBase::kCharaTypeEnemy, 1)->getIsExist()) << "fresh enemies";
}

TEST_F(EnemyBattleManagerTest, FallsWaitLongerEachTimeAndRevivalsGiveLess) {
    struct Case {
        int fall;
        int turns;
    };
    // The wait grows with the fall count and stops growing at 30 turns from the tenth fall on.
    for (const Case& c : {Case{0, 0}, Case{1, 2}, Case{3, 5}, Case{9, 25}, Case{10, 30}, Case{11, 30}}) {
        EXPECT_EQ(EnemyBattleManager::getRevivalTurn(c.fall), c.turns) << "fall " << c.fall;
    }

    Battle battle = sevenSlots();
    start(battle);
    manager->setBeginBattleData();
    CharacterStatus* member = party(1);
    for (int fall = 1; fall <= 3; ++fall) {
        EXPECT_FALSE(manager->setDamage(member, 1, 5000, BattleBase::kSideTypePlayer));
        // Hitting a fallen member reports true and counts no further fall. If it did count, the
        // side would stand at 7 and not 4 at the end.
        EXPECT_TRUE(manager->setDamage(member, 1, 5000, BattleBase::kSideTypePlayer)) << "already down";
        // Brings the member back with its full 1000 HP, as the 999 + 1 damage below relies on. It
        // also clears the waiting turns but leaves the side's fall count alone.
        member->revival(0);
    }
    EXPECT_EQ(member->getRevivalTurn(), 0);
    manager->setDamage(member, 1, 999, BattleBase::kSideTypePlayer);
    EXPECT_TRUE(member->getIsExist());
    manager->setDamage(member, 1, 1, BattleBase::kSideTypePlayer);
    EXPECT_EQ(member->getRevivalTurn(), 7) << "the fourth fall of the side";
    EXPECT_EQ(manager->getTotalDownCount().at(BattleBase::kSideTypePlayer), 4);

    // The share is read before the count is raised, so 90 % belongs to no counted revival, and
    // from the third on it stays at 50 %. The three direct revival() calls above did not count;
    // only addRevivalCount() does.
    for (int percent : {90, 80, 75, 50, 50}) {
        EXPECT_EQ(manager->getRevivalHp(member), 1000 * percent / 100);
        manager->addRevivalCount(BattleBase::kSideTypePlayer);
    }
}

TEST_F(EnemyBattleManagerTest, ADownTriggerFallTakesItsTypeDownEachAFallOfItsOwn) {
    Battle battle = sevenSlots();
    start(battle);
    manager->setBeginBattleData();
    enemy(2)->setDownTriggerAllDown(true);
    // Falls without going through setDamage(), so the side's count is still 0 when the trigger
    // enemy is hit.
    enemy(3)->setDie(0);
    EXPECT_FALSE(manager->setDamage(enemy(2), 2, 500, BattleBase::kSideTypeEnemy));
    EXPECT_FALSE(enemy(1)->getIsExist());
    EXPECT_EQ(enemy(1)->getHp(), 0);
    EXPECT_EQ(manager->getTotalDownCount().at(BattleBase::kSideTypeEnemy), 2) << "the already fallen does not count";
    // The trigger enemy is the side's first fall and this one its second, and the second fall
    // waits 3 turns. The wait follows the side's running count, not the enemy's own.
    EXPECT_EQ(enemy(1)->getRevivalTurn(), 3);
    EXPECT_TRUE(party(1)->getIsExist());
    EXPECT_EQ(manager->checkBattleResult(), BattleBase::kResultTypeWin);
}

TEST_F(EnemyBattleManagerTest, AFallDuringAnActionCreditsItsDropsOnceAndLeavesTheOrder) {
    Battle battle;
    // Speed 100 puts the member ahead of the enemies, so its entry is at the current position of
    // the action order. The last check depends on that.
    battle.party.push_back(combatant(1, BattleBase::kCharaTypeParty, 100));
    battle.waves.push_back({waveEnemy(1, 0, 2, 40), waveEnemy(2, 0, 0, 15)});
    start(battle);
    manager->setBeginBattleData();
    ASSERT_EQ(manager->getActionOrderData().size(), 3u);
    EnemyBattleManager::ResultMap results;
    int esotericGain = 0;
    manager->setDamage(enemy(1), 1, 500, BattleBase::kSideTypeEnemy);
    manager->new_resultFunc(results, 0, BattleBase::kCharaTypeEnemy, 1, true, esotericGain);
    // The same fall is reported twice on purpose. Gold must stay at 40, not 80, and the chest
    // count at 1.
    manager->new_resultFunc(results, 0, BattleBase::kCharaTypeEnemy, 1, true, esotericGain);
    EXPECT_EQ(manager->getChestDropCount().at(static_cast<BattleBase::ChestType>(2)), 1);
    EXPECT_EQ(manager->getTotalDropGold(), 40);
    // The drop is emptied once credited, which is what keeps the second report from paying again.
    // The chest type stays readable through the backup.
    EXPECT_EQ(manager->getDropGold(1), 0);
    EXPECT_EQ(manager->getDropChestTypeByBackUp(1), static_cast<BattleBase::ChestType>(2));
    EXPECT_EQ(esotericGain, 0);
    ASSERT_NE(results.find(BattleBase::kCharaTypeEnemy, 1), nullptr);
    EXPECT_FALSE(results.find(BattleBase::kCharaTypeEnemy, 1)->getIsExist());
    EXPECT_EQ(manager->getActionOrderData().size(), 2u);

    manager->setDamage(party(1), 1, 5000, BattleBase::kSideTypePlayer);
    manager->new_resultFunc(results, 0, BattleBase::kCharaTypeParty, 1, true, esotericGain);
    // Only the party member's fall feeds the gauge; the enemy's fall above left the gain at 0.
    EXPECT_EQ(esotericGain, BattleBase::kEsotericGaugeGainDown);
    EXPECT_EQ(manager->getActionOrderData().size(), 2u) << "an entry at the current position stays";
}

TEST_F(EnemyBattleManagerTest, TheBattleResult) {
    Battle battle;
    battle.party.push_back(combatant(1, BattleBase::kCharaTypeParty, 10));
    battle.waves.push_back({waveEnemy(1)});
    battle.questLimit = 3;
    start(battle);
    manager->setBeginBattleData();
    EXPECT_EQ(manager->checkBattleResult(), BattleBase::kResultTypeNone);
    // The limit stays at 0 for the rest of the test, so the two results below also show that
    // fallen sides are judged before the turn limit.
    manager->setLimitTurn(0);
    EXPECT_EQ(manager->checkBattleResult(), BattleBase::kResultTypeLose) << "the turn limit ran out";
    enemy(1)->setDie(0);
    party(1)->setDie(0);
    EXPECT_EQ(manager->checkBattleResult(), BattleBase::kResultTypeBoth);
    party(1)->revival(0);
    EXPECT_EQ(manager->checkBattleResult(), BattleBase::kResultTypeWin);
}

TEST_F(EnemyBattleManagerTest, AContinueRaisesTheCreationValuesWithoutCompounding) {
    Battle battle;
    battle.party.push_back(combatant(1, BattleBase::kCharaTypeParty, 50));
    battle.waves.push_back({waveEnemy(1)});
    // An odd limit, so that half of it is not a whole number and the rounding shows.
    battle.questLimit = 15;
    start(battle);
    manager->setBeginBattleData();
    manager->setDamage(party(1), 1, 5000, BattleBase::kSideTypePlayer);
    // Each continue adds 0.05 to the factor, and the factor is applied to the creation values:
    // 1000 x 1.15 = 1150. Compounding 1.05 three times would give 1157.
    for (int i = 0; i < 3; ++i) manager->continueRessurection();
    EXPECT_EQ(manager->getContinueCount(), 3);
    EXPECT_FLOAT_EQ(manager->getResurrectionValue(), 1.15f);
    EXPECT_EQ(party(1)->getBaseHpMax(), 1150);
    EXPECT_EQ(party(1)->getBaseAttack(), 115);
    EXPECT_EQ(party(1)->getBaseDefense(), 92);
    // 50 x 1.15 = 57.5, truncated, unlike the turn limit below, which is rounded.
    EXPECT_EQ(party(1)->getBaseSpeed(), 57);
    EXPECT_EQ(party(1)->getAttackValue(), 115) << "the fight reads the stronger values";
    EXPECT_TRUE(party(1)->getIsExist());
    EXPECT_EQ(party(1)->getHp(), 1150);
    EXPECT_EQ(manager->getSkillGauge().current, manager->getSkillGauge().max);
    EXPECT_TRUE(manager->getTotalDownCount().empty());
    // Half of the quest's 15 turns, taken from the quest limit each time. Halving the remaining
    // turns on each of the three continues would end far lower.
    EXPECT_EQ(manager->getLimitTurn(), 8) << "7.5 rounds half away from zero";

    // Nine continues would make 1.45 by the same step, but the factor stops at 1.3.
    manager->setContinueCount(9);
    EXPECT_FLOAT_EQ(manager->getResurrectionValue(), 1.3f);
}

TEST_F(EnemyBattleManagerTest, ClearingAWaveMovesOnUntilTheLast) {
    Battle battle;
    battle.party.push_back(combatant(1, BattleBase::kCharaTypeParty, 50));
    battle.waves = {{waveEnemy(1)}, {waveEnemy(1)}, {waveEnemy(1)}};
    start(battle);
    manager->setBeginBattleData();
    manager->setBattleEndType();
    ASSERT_EQ(manager->getNowBattleNum(), 2);
    // The ailment, the underwater flag and the turn number are set in the second battle so that
    // the next change of wave has something to clear.
    party(1)->setStatusAilment(StatusAilment(3, 10, 1));
    party(1)->setUnderWaterAttack(true);
    manager->setBattleTurn(4);
    manager->setBattleEndType();
    // End type 1 means another wave follows and the battle number moved on; 2 means the last wave
    // is done and the number stays at 3.
    EXPECT_EQ(manager->getBattleEndType(), 1);
    EXPECT_EQ(manager->getNowBattleNum(), 3);
    EXPECT_EQ(manager->getBattleTurn(), 0);
    EXPECT_TRUE(party(1)->getStatusAilment().empty());
    EXPECT_FALSE(party(1)->getUnderWaterAttack());
    manager->setBattleEndType();
    EXPECT_EQ(manager->getBattleEndType(), 2);
    EXPECT_EQ(manager->getNowBattleNum(), 3);
}

}  // namespace
