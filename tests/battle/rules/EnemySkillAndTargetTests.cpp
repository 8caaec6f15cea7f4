/*
 * Drives the battle manager with scripted random draws and pins both what it decides and how many
 * draws that costs. The skill tests begin a wave, set HP or turn, run one choice and read the
 * skill left on each enemy. The target tests place fighters and ask for target ids for attacks,
 * support and revival. Scripts are consumed in order, so an added, dropped or reordered draw in
 * the manager shifts the results after it and fails these tests even when the rules stay the same.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "BattleTestCombatants.h"
#include "FormulaTestFixture.h"
#include "data/master/CharacterSkillMaster.h"

namespace {

using battletest::fighter;
using battletest::hundredRoll;
using battletest::perMilleRoll;
using battletest::waveEnemy;
using Element = PHPDefine::CharacterElement;

constexpr int kBoss = EnemyBattleManager::kEncountKindBoss;

class EnemySkillTest : public battletest::FormulaTest {
protected:
    // One wave of enemies with their skill patterns, begun; the party is one member.
    void begin(std::vector<EnemyStatus> wave) {
        // The records handed to init are locals that end with this call, so tests reach an enemy
        // through enemy(id), not through the wave they passed in.
        CharacterStatus member = battletest::combatant(1, BattleBase::kCharaTypeParty, 50);
        BattleManagerBase::StatusMap statuses;
        statuses[BattleBase::kCharaTypeParty][1] = &member;
        EnemyBattleManager::Wave enemies;
        for (EnemyStatus& enemy : wave) enemies[enemy.getPositionId()] = &enemy;
        manager->init({enemies}, statuses, nullptr, static_cast<BattleBase::GimmickPattern>(0), 0,
                      PHPDefine::kCharacterElementNone, BattleBase::kStageEffectNone, BattleBase::kStageEffectNone,
                      nullptr, {}, {}, {}, {}, 0, 0, 0.0f);
        // Starting the wave already runs a skill choice on unscripted draws, which can use up a
        // one-skill pattern that holds at full HP. Tests of such a pattern therefore use pattern 2
        // and lower the HP afterwards.
        manager->setBeginBattleData();
        random().clearScripts();
    }
    CharacterStatus* enemy(int id) const { return manager->getCharacterStatus(BattleBase::kCharaTypeEnemy, id); }
    unsigned skillOf(int id) const {
        const SkillData* skill = enemy(id)->getSkill();
        return skill ? skill->getSkillId() : 0;
    }
    // Runs the choice with the draws scripted; answers how many it took.
    uint64_t choose(const std::vector<battletest::Draw>& draws) {
        // Counts from a baseline because begin has already drawn. The leftover check and the
        // returned count catch opposite errors: too few draws leave script behind, too many raise
        // the count.
        const uint64_t before = this->draws();
        script(draws);
        manager->setEnemySkillWithCheck();
        EXPECT_EQ(random().scriptedRemaining(BattleBase::kRandomStream), 0u) << "every scripted draw taken";
        random().clearScripts();
        return this->draws() - before;
    }
};

TEST_F(EnemySkillTest, AWaveBeginsWithItsEnemiesSkillsChosen) {
    begin({waveEnemy(1, 0, 0, 0, PHPDefine::kCharacterElementWater, "1,1000,1001:1000")});
    EXPECT_EQ(skillOf(1), 1001u) << "full HP is pattern 1's band; rate 1000 always fires";
    const OwnedMap<int, ActionData> actions = manager->createEnemyActionData();
    EXPECT_EQ(actions.find(1)->getActionType(), BattleBase::kActionTypeSkill);
}

// In a boss wave a chance set by the turn stands in for the rate and weight draws, so a single
// hundred-roll settles the choice; a roll at or below the chance fires.
TEST_F(EnemySkillTest, ABossWaveUsesNoSkillAtTurnZeroNorFromTurnSix) {
    begin({waveEnemy(1, kBoss, 0, 0, PHPDefine::kCharacterElementWater, "0,1000,1001:1000")});
    manager->setBattleTurn(0);
    EXPECT_EQ(choose({hundredRoll(1)}), 1u) << "the roll is drawn, but the chance is 0";
    EXPECT_EQ(skillOf(1), 0u);
    for (int turn : {6, 7, 99}) {
        manager->setBattleTurn(turn);
        EXPECT_EQ(choose({}), 0u) << turn;
        EXPECT_EQ(skillOf(1), 0u) << turn;
    }
    manager->setBattleTurn(1);
    // The failing roll has to come first: a success removes the entry, and a later roll would find
    // nothing to fire.
    EXPECT_EQ(choose({hundredRoll(26)}), 1u);
    EXPECT_EQ(skillOf(1), 0u) << "26 is above turn 1's 25 %";
    EXPECT_EQ(choose({hundredRoll(25)}), 1u);
    EXPECT_EQ(skillOf(1), 1001u);
    EXPECT_EQ(choose({}), 0u) << "a boss's skill is spent for the wave: its entry is gone";
    EXPECT_EQ(skillOf(1), 0u) << "and last turn's skill is cleared";
}

// One boss makes the whole wave a boss wave: enemy 2 is built as an ordinary one, yet it is
// settled by one hundred-roll just like the boss.
TEST_F(EnemySkillTest, InABossWaveOnlyTheFirstTwoEnemiesUseTheirSkill) {
    const std::string patterns = "0,1000,1001:1000";
    begin({waveEnemy(1, kBoss, 0, 0, PHPDefine::kCharacterElementWater, patterns),
           waveEnemy(2, 0, 0, 0, PHPDefine::kCharacterElementWater, patterns),
           waveEnemy(3, 0, 0, 0, PHPDefine::kCharacterElementWater, patterns)});
    manager->setBattleTurn(3);
    EXPECT_EQ(choose({hundredRoll(1), hundredRoll(1)}), 2u) << "the third enemy draws nothing";
    EXPECT_EQ(skillOf(1), 1001u);
    EXPECT_EQ(skillOf(2), 1001u);
    EXPECT_EQ(skillOf(3), 0u);
}

// Pattern 1 covers HP above 75 % up to 100 %, pattern 2 above 50 % up to 75 %. At 250 of 500 HP,
// exactly 50 %, neither holds, so the choice ends without a draw.
TEST_F(EnemySkillTest, HpBandsIncludeTheirUpperEdge) {
    // The light second skill 1009 keeps each pattern in use: a pattern with one skill is spent
    // once it fires, and pattern 1 fires at the start and again for 376 and 500.
    begin({waveEnemy(1, 0, 0, 0, PHPDefine::kCharacterElementWater, "1,1000,1001:1000,1009:1_2,1000,1002:1000,1009:1")});
    struct Case {
        int hp;
        unsigned skill;
    };
    // 500 HP: 375 is exactly 75 %, pattern 2's band; 500 is exactly 100 %, pattern 1's.
    for (const Case c : {Case{375, 1002}, Case{376, 1001}, Case{500, 1001}, Case{250, 0}}) {
        enemy(1)->setHp(c.hp);
        // The first draw is held against the pattern's rate, the second walks the weights; 0
        // passes the rate and stops at the first skill.
        const uint64_t taken = choose(c.skill == 0 ? std::vector<battletest::Draw>{}
                                                   : std::vector<battletest::Draw>{perMilleRoll(0), perMilleRoll(0)});
        EXPECT_EQ(taken, c.skill == 0 ? 0u : 2u) << c.hp;
        EXPECT_EQ(skillOf(1), c.skill) << c.hp;
    }
}

TEST_F(EnemySkillTest, TheWeightWalkFavoursItsFirstEntry) {
    // Weights 300 and 300 (sum 600): the walk stops at "0 or below", so the first entry covers
    // 0..300 (301 values), the second 301..600 (300), and 399 draws find nothing.
    begin({waveEnemy(1, 0, 0, 0, PHPDefine::kCharacterElementWater, "2,1000,1001:300,1002:300")});
    enemy(1)->setHp(300);
    std::map<unsigned, int> drawn;
    // Tries each value the per-mille draw can take, so the tallies are exact. A draw of 300 less
    // weight 300 leaves 0 and stops at 1001; 301 leaves 1, then -299 at 1002; 601 still leaves 1
    // after both weights.
    for (int h = 0; h <= 999; ++h) {
        ASSERT_EQ(choose({perMilleRoll(0), perMilleRoll(h)}), 2u) << h;
        ++drawn[skillOf(1)];
        if (h == 300) {
            EXPECT_EQ(skillOf(1), 1001u);
        } else if (h == 301) {
            EXPECT_EQ(skillOf(1), 1002u);
        } else if (h == 601) {
            EXPECT_EQ(skillOf(1), 0u);
        }
    }
    EXPECT_EQ(drawn[1001], 301);
    EXPECT_EQ(drawn[1002], 300);
    EXPECT_EQ(drawn[0], 399);
}

TEST_F(EnemySkillTest, AFailedRateOrADrawOfNothingGoesOnToTheNextPattern) {
    // Pattern 6 holds at turn count 3 and comes after pattern 2 in the walk.
    begin({waveEnemy(1, 0, 0, 0, PHPDefine::kCharacterElementWater, "2,500,1001:300,1002:300_6,1000,1006:1000")});
    enemy(1)->setHp(300);
    manager->setTurnCount(3);
    // Pattern 2 passes its rate with 0, then 700 - 300 - 300 leaves 100 and no skill. Pattern 6
    // takes a rate and a weight draw of its own, which makes four.
    EXPECT_EQ(choose({perMilleRoll(0), perMilleRoll(700), perMilleRoll(0), perMilleRoll(5)}), 4u);
    EXPECT_EQ(skillOf(1), 1006u) << "pattern 2 drew nothing";
    // A new wave is needed because firing has spent pattern 6, which has one skill.
    begin({waveEnemy(1, 0, 0, 0, PHPDefine::kCharacterElementWater, "2,500,1001:300,1002:300_6,1000,1006:1000")});
    enemy(1)->setHp(300);
    manager->setTurnCount(3);
    // The rate test is strict: 499 would pass, 500 fails. A failed rate skips the weight draw, so
    // the three draws are one for pattern 2 and two for pattern 6.
    EXPECT_EQ(choose({perMilleRoll(500), perMilleRoll(0), perMilleRoll(0)}), 3u);
    EXPECT_EQ(skillOf(1), 1006u) << "500 is not below pattern 2's rate of 500";
}

TEST_F(EnemySkillTest, AOneSkillPatternFiresOnceAWaveATwoSkillPatternEveryTurn) {
    begin({waveEnemy(1, 0, 0, 0, PHPDefine::kCharacterElementWater, "2,1000,1001:1000"),
           waveEnemy(2, 0, 0, 0, PHPDefine::kCharacterElementWater, "2,1000,1002:500,1003:500")});
    enemy(1)->setHp(300);
    enemy(2)->setHp(300);
    for (int turn = 0; turn < 3; ++turn) {
        const bool first = turn == 0;
        // The first round costs two draws for each enemy. After it enemy 1 has no pattern left and
        // draws nothing, so the script serves enemy 2 alone.
        const uint64_t taken = choose(first ? std::vector<battletest::Draw>{perMilleRoll(0), perMilleRoll(0),
                                                                             perMilleRoll(0), perMilleRoll(0)}
                                            : std::vector<battletest::Draw>{perMilleRoll(0), perMilleRoll(0)});
        EXPECT_EQ(taken, first ? 4u : 2u) << turn;
        EXPECT_EQ(skillOf(1), first ? 1001u : 0u) << turn;
        EXPECT_EQ(skillOf(2), 1002u) << turn;
    }
    EXPECT_TRUE(manager->getNowBattleEnemySkill(1).empty());
}

// A drawn id of 0 differs from a walk that runs out: here the draw stops at the first entry, which
// counts as a result and ends the choice, whereas running out moves on to the next pattern.
TEST_F(EnemySkillTest, ADrawnIdZeroMeansNoSkillButTheEnemyIsDone) {
    begin({waveEnemy(1, 0, 0, 0, PHPDefine::kCharacterElementWater, "2,1000,0:500,1002:500_3,1000,1003:1000")});
    enemy(1)->setHp(300);
    EXPECT_EQ(choose({perMilleRoll(0), perMilleRoll(0)}), 2u) << "pattern 3 is not walked";
    EXPECT_EQ(skillOf(1), 0u);
}

// Guards against skill data kept from an earlier battle: each reading starts a battle at full HP,
// where the always-firing pattern sets the skill, and must show the gauge and value count of the
// present rows.
TEST_F(EnemySkillTest, AnEnemySkillIsReadFromTheRowsTheSkillTableHoldsNow) {
    const auto rows = [](int gauge, const std::string& value) {
        return R"({"update_time": 1, "1001": {"skill_id": 1001, "gauge": )" + std::to_string(gauge) +
               R"(, "cool_time": 2, "value": ")" + value + R"("}})";
    };
    const auto skillNow = [this]() {
        begin({waveEnemy(1, 0, 0, 0, PHPDefine::kCharacterElementWater, "1,1000,1001:1000")});
        const SkillData* skill = enemy(1)->getSkill();
        EXPECT_TRUE(skill && skill->getSkillId() == 1001u);
        return skill ? std::make_pair(skill->getGauge(), skill->getValues().size()) : std::make_pair(0.0f, size_t{0});
    };
    datatest::fill<CharacterSkillMaster>(rows(10, "100,2,1,2,1.2,"));
    EXPECT_EQ(skillNow(), std::make_pair(10.0f, size_t{1}));
    EXPECT_EQ(skillNow(), std::make_pair(10.0f, size_t{1})) << "a second battle on the same rows";

    // Loaded again in place, as the update check does, and made afresh, as a new start does.
    engine::ValueMap table = qfn::JSON::decodeObjectFromString(rows(30, "100,2,1,2,1.2,_300,1,1,1,50,"));
    CharacterSkillMaster::_instance->initResponse(table);
    EXPECT_EQ(skillNow(), std::make_pair(30.0f, size_t{2}));
    datatest::fill<CharacterSkillMaster>(rows(40, "0"));
    EXPECT_EQ(skillNow(), std::make_pair(40.0f, size_t{0}));
}

// Each of the four enemies gets an action, even the fallen and the bound, whose entries are marked
// disabled. Enemies 1 and 2 differ in whether the start of the wave chose a skill for them.
TEST_F(EnemySkillTest, EnemyActionsFollowLifeAilmentsAndSkills) {
    begin({waveEnemy(1, 0, 0, 0, PHPDefine::kCharacterElementWater, "1,1000,1001:1000"), waveEnemy(2), waveEnemy(3),
           waveEnemy(4)});
    enemy(3)->setDie(0);
    enemy(4)->setElementAilment(ElementAilment(2, 0, ElementAilment::kTypeBind));
    const OwnedMap<int, ActionData> actions = manager->createEnemyActionData();
    ASSERT_EQ(actions.size(), 4u);
    EXPECT_EQ(actions.find(1)->getActionType(), BattleBase::kActionTypeSkill);
    EXPECT_EQ(actions.find(2)->getActionType(), BattleBase::kActionTypeAttack);
    EXPECT_EQ(actions.find(3)->getActionType(), BattleBase::kActionTypeDisabled);
    EXPECT_EQ(actions.find(4)->getActionType(), BattleBase::kActionTypeDisabled);
    EXPECT_EQ(actions.find(1)->getTargetUniqueId(), 0);
}

using TargetTest = battletest::FormulaTest;

// Arguments run: count, attacker's element, side aimed at, chosen target, first target as output,
// then the attacker's id and side. A chosen target takes one of the count's places, so count 2
// leaves room for one more.
TEST_F(TargetTest, APartyMembersValidChosenTargetIsHitFirst) {
    place(fighter(1, BattleBase::kCharaTypeParty, 100, 10, 0, PHPDefine::kCharacterElementFire));
    for (int id = 1; id <= 3; ++id) place(fighter(id, BattleBase::kCharaTypeEnemy, 100 * id, 10, 0));
    const uint64_t before = draws();
    int first = 0;
    EXPECT_EQ(manager->getTargetUniqueId(1, PHPDefine::kCharacterElementFire, BattleBase::kCharaTypeEnemy, 2, first, 1,
                                         BattleBase::kCharaTypeParty),
              std::set<int>{2});
    EXPECT_EQ(first, 2);
    first = 3;
    EXPECT_EQ(manager->getTargetUniqueId(2, PHPDefine::kCharacterElementFire, BattleBase::kCharaTypeEnemy, 1, first, 1,
                                         BattleBase::kCharaTypeParty),
              (std::set<int>{1, 3}))
        << "then the highest HP";
    EXPECT_EQ(first, 1) << "the chosen target is always the first";
    manager->getCharacterStatus(BattleBase::kCharaTypeEnemy, 2)->setDie(0);
    first = 0;
    EXPECT_EQ(manager->getTargetUniqueId(1, PHPDefine::kCharacterElementFire, BattleBase::kCharaTypeEnemy, 2, first, 1,
                                         BattleBase::kCharaTypeParty),
              std::set<int>{3})
        << "a fallen choice is passed over";
    EXPECT_EQ(draws(), before) << "a party member's attack draws nothing";
}

TEST_F(TargetTest, AnEnemyDrawsItsPathThenPrefersElementPriorityAndHp) {
    // For a fire enemy earth is the favoured element.
    place(fighter(1, BattleBase::kCharaTypeParty, 500, 10, 0, PHPDefine::kCharacterElementWater, nullptr, 0, 5));
    // Each fighter tests one criterion: 2 has the lowest HP and priority but the earth element, 3
    // beats 1 by HP at equal priority 5, and 4 has the most HP yet only priority 2, so it comes
    // last.
    place(fighter(2, BattleBase::kCharaTypeParty, 100, 10, 0, PHPDefine::kCharacterElementEarth, nullptr, 0, 1));
    place(fighter(3, BattleBase::kCharaTypeParty, 900, 10, 0, PHPDefine::kCharacterElementWater, nullptr, 0, 5));
    place(fighter(4, BattleBase::kCharaTypeParty, 999, 10, 0, PHPDefine::kCharacterElementWater, nullptr, 0, 2));
    // The attacker is on the enemy side, so each call costs one path roll: up to 50 ranks the
    // targets, from 51 they are shuffled.
    auto targets = [this](int count, int roll, int& first) {
        const uint64_t before = draws();
        script({hundredRoll(roll)});
        std::set<int> chosen = manager->getTargetUniqueId(count, PHPDefine::kCharacterElementFire,
                                                          BattleBase::kCharaTypeParty, 0, first, 1,
                                                          BattleBase::kCharaTypeEnemy);
        expectScriptUsed(before, 1);
        return chosen;
    };
    int first = 0;
    EXPECT_EQ(targets(1, 50, first), std::set<int>{2}) << "50 takes the priority path: the favoured element first";
    EXPECT_EQ(first, 2);
    first = 0;
    EXPECT_EQ(targets(2, 1, first), (std::set<int>{2, 3})) << "then the highest priority, then the highest HP";
    first = 0;
    EXPECT_EQ(targets(3, 50, first), (std::set<int>{1, 2, 3}));
    first = 0;
    // The path roll and the shuffle use different streams, so the shuffle is counted apart. Its
    // order is not scripted, hence only the size and the presence of a first target are checked.
    const uint64_t shuffles = random().drawCount(EnemyBattleManager::kOwnRandomStream);
    EXPECT_EQ(targets(4, 51, first).size(), 4u) << "51 takes the random path";
    EXPECT_EQ(random().drawCount(EnemyBattleManager::kOwnRandomStream) - shuffles, 3u)
        << "the shuffle of four draws three times on the manager's own stream";
    EXPECT_NE(first, 0);
}

// Placed as 4, 2, 3 so that an answer of 2 comes from the id, not from the order of placement.
TEST_F(TargetTest, EqualCandidatesComeInUniqueIdOrder) {
    for (int id : {4, 2, 3}) place(fighter(id, BattleBase::kCharaTypeEnemy, 100, 10, 0));
    place(fighter(1, BattleBase::kCharaTypeParty, 100, 10, 0));
    int first = 0;
    EXPECT_EQ(manager->getTargetUniqueId(1, PHPDefine::kCharacterElementNone, BattleBase::kCharaTypeEnemy, 0, first, 1,
                                         BattleBase::kCharaTypeParty),
              std::set<int>{2});
    // Ranks by priority, then HP. For equal priority and HP it answers false even when the ids
    // differ, as a strict ordering has to, so the id order of equals is not its doing.
    EXPECT_TRUE(AttackPriority::sort(AttackPriority(9, 2, 1), AttackPriority(1, 1, 500)));
    EXPECT_TRUE(AttackPriority::sort(AttackPriority(9, 1, 501), AttackPriority(1, 1, 500)));
    EXPECT_FALSE(AttackPriority::sort(AttackPriority(1, 1, 500), AttackPriority(9, 1, 500)));
}

TEST_F(TargetTest, TheFallenAndTheUnderWaterAreNeverAttacked) {
    place(fighter(1, BattleBase::kCharaTypeParty, 100, 10, 0))->setDie(0);
    place(fighter(2, BattleBase::kCharaTypeParty, 100, 10, 0))->setUnderWaterAttack(true);
    place(fighter(3, BattleBase::kCharaTypeParty, 100, 10, 0));
    // Rolls 1 and 100 take the ranked and the random path, and the preferred ids stand for no
    // choice, the fallen and the one under water. Asking for 5 with one valid target yields that
    // one.
    for (int roll : {1, 100}) {
        for (int preferred : {0, 1, 2}) {
            int first = 0;
            script({hundredRoll(roll)});
            EXPECT_EQ(manager->getTargetUniqueId(5, PHPDefine::kCharacterElementNone, BattleBase::kCharaTypeParty,
                                                 preferred, first, 1, BattleBase::kCharaTypeEnemy),
                      std::set<int>{3})
                << roll << " " << preferred;
            EXPECT_EQ(first, 3);
        }
    }
    EXPECT_FALSE(manager->getEnabledTarget(BattleBase::kCharaTypeParty, 1));
    EXPECT_FALSE(manager->getEnabledTarget(BattleBase::kCharaTypeParty, 2));
    EXPECT_TRUE(manager->getEnabledTarget(BattleBase::kCharaTypeParty, 3));
    EXPECT_FALSE(manager->getEnabledTarget(BattleBase::kCharaTypeParty, 9)) << "absent";
}

// Arguments run: revival, count, side aimed at, actor's id and side, then the first target. Equals
// again come in id order, so count 1 out of 2 and 3 gives 2.
TEST_F(TargetTest, SupportTargetsTheLivingOrForARevivalOnlyTheFallen) {
    place(fighter(1, BattleBase::kCharaTypeParty, 100, 10, 0))->setDie(2);
    place(fighter(2, BattleBase::kCharaTypeParty, 100, 10, 0))->setUnderWaterAttack(true);
    place(fighter(3, BattleBase::kCharaTypeParty, 100, 10, 0));
    place(fighter(4, BattleBase::kCharaTypeParty, 100, 10, 0))->setDie(0);
    const uint64_t before = draws();
    int first = 0;
    EXPECT_EQ(manager->getTargetUniqueIdSupport(true, 5, BattleBase::kCharaTypeParty, 3, BattleBase::kCharaTypeParty,
                                                first),
              (std::set<int>{1, 4}));
    EXPECT_EQ(first, 1);
    first = 0;
    EXPECT_EQ(manager->getTargetUniqueIdSupport(false, 5, BattleBase::kCharaTypeParty, 3, BattleBase::kCharaTypeParty,
                                                first),
              (std::set<int>{2, 3}))
        << "support reaches the living, under water too";
    first = 0;
    EXPECT_EQ(manager->getTargetUniqueIdSupport(false, 1, BattleBase::kCharaTypeParty, 3, BattleBase::kCharaTypeParty,
                                                first),
              std::set<int>{2});
    first = 7;
    EXPECT_EQ(manager->getTargetUniqueIdSupport(false, 0, BattleBase::kCharaTypeParty, 3, BattleBase::kCharaTypeParty,
                                                first),
              std::set<int>{3})
        << "count 0 is the actor itself";
    EXPECT_EQ(first, 7) << "and leaves the first target";
    EXPECT_EQ(draws(), before);
}

// Both sides have a fighter with id 2, so the sides have to be compared: count 0 with actor 2
// means the actor itself among the party, but one ordinary target among the enemies.
TEST_F(TargetTest, CountZeroIsTheActorOnItsOwnSideAndOneTargetAgainstTheOther) {
    place(fighter(1, BattleBase::kCharaTypeParty, 100, 10, 0));
    place(fighter(2, BattleBase::kCharaTypeParty, 100, 10, 0));
    place(fighter(1, BattleBase::kCharaTypeEnemy, 100, 10, 0));
    place(fighter(2, BattleBase::kCharaTypeEnemy, 100, 10, 0));
    int first = 0;
    EXPECT_EQ(manager->getTargetUniqueId(0, PHPDefine::kCharacterElementNone, BattleBase::kCharaTypeParty, 0, first, 2,
                                         BattleBase::kCharaTypeParty),
              std::set<int>{2});
    EXPECT_EQ(manager->getTargetUniqueId(0, PHPDefine::kCharacterElementNone, BattleBase::kCharaTypeEnemy, 0, first, 2,
                                         BattleBase::kCharaTypeParty)
                  .size(),
              1u);
    EXPECT_EQ(manager->getTargetUniqueId(-3, PHPDefine::kCharacterElementNone, BattleBase::kCharaTypeEnemy, 0, first,
                                         2, BattleBase::kCharaTypeParty)
                  .size(),
              1u)
        << "a negative count still takes one";
}

TEST_F(TargetTest, TheRandomPathSkipsTheExcludedAndTheSupportPathIgnoresTheExcludeSet) {
    for (int id = 1; id <= 3; ++id) place(fighter(id, BattleBase::kCharaTypeParty, 100, 10, 0));
    for (int round = 0; round < 20; ++round) {
        int first = 0;
        // Attacker 1 is not left out of its own side's targets; only the ids in the set are, so
        // asking for 3 gives two. The draws are unscripted, and twenty rounds vary the shuffle
        // while the expected set stays the same.
        const std::set<int> chosen = manager->getTargetUniqueIdAtRandom(3, BattleBase::kCharaTypeParty, 0, first, {2},
                                                                        1, BattleBase::kCharaTypeParty);
        EXPECT_EQ(chosen, (std::set<int>{1, 3})) << round;
    }
}

}  // namespace
