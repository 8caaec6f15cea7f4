/*
 * Hand-built action records are played through the real battle scene, one frame at a time, and
 * what the player would see is compared with what the records say. The fixture stops the scene's
 * own opening, queues records in BattleManager, installs one phase function and then steps frames
 * while a log collects the phase names in order. Timing, HP labels, motion labels and node
 * positions are read back from the nodes. The managers are shared singletons, so a test that loops
 * over several battles empties the scene and destroys them after each pass.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "BattleSceneFixture.h"
#include "battle/rules/HitData.h"
#include "battle/view/Character.h"
#include "battle/view/GimmickLWF.h"
#include "battle/view/HpLabel.h"
#include "battle/view/MainEffectNode.h"
#include "engine/RandomSource.h"
#include "battle/view/EsotericCutInLWF.h"
#include "battle/view/SkillInvokeLWF.h"
#include "support/RenderShots.h"
#include "ui/CharaView.h"
#include "data/user/UserCharacter.h"

namespace {

using namespace battlescenetest;
using S = BattleMainScene;
using T = BattleBase;

// The action records of a turn, built the way the turn resolution hands them over, with the
// battle's own statuses as each record's snapshot.
class BattlePlaybackTest : public BattleSceneTest {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        log.attach();
    }
    // The random source is shared by the whole process, so a scripted draw that a failed test
    // never used has to be cleared here, or the next test would receive it. The log is detached
    // before the base fixture takes the battle down.
    void TearDown() override {
        log.detach();
        engine::RandomSource::shared().clearScripts();
        BattleSceneTest::TearDown();
    }

    // A battle of quest 1001 with two enemies, every combatant at home and no phase running.
    BattleMainScene* standingBattle(bool withFriend = false) {
        // The supporter is the returning player's second character.
        story().setSelectedCharacterData(withFriend ? *UserCharacter::getOrCreate()->getValueFromPrimaryKey(2)
                                                    : UserCharacterValueEx());
        // The comma puts both enemies into the same wave; their ids are 1 and 2, which the records
        // below use as actor and target.
        loadBattle(1001, "1:1,1:1");
        BattleManager* manager = BattleManager::getOrCreate();
        BattleMainScene* battle = openBattle();
        if (!battle) return nullptr;
        // Drops the phase that opening the battle left installed, so nothing runs until a test
        // installs its own.
        battle->setSceneState(nullptr);
        // With the opening cut off nobody walks in, so each node is put straight onto the place
        // its status names. The walking tests take this position as home. A status without a node
        // is skipped.
        for (T::CharaType type : {T::kCharaTypeOwnCommander, T::kCharaTypeParty, T::kCharaTypeEnemy}) {
            for (const auto& [id, status] : manager->getCharacterStatus(type)) {
                if (Character* node = battle->getCharacter(type, id)) {
                    node->setPosition(battle->getCharacterPosition(type, status->getPositionId()));
                    node->setVisible(true);
                }
            }
        }
        // Starts the log at nothing, so that index 0 is the phase a test installs and index 1 is
        // the one that follows it.
        log.phases.clear();
        return battle;
    }

    // The defaults describe party member 1 aiming at target 1 with an action that plays nothing,
    // so a test names just the fields it is about. The results, actorResult and support are held
    // by pointer: what they point to must be declared in the test before the record and stay alive
    // while it plays.
    struct Record {
        T::CharaType actorType = T::kCharaTypeParty;
        int actorId = 1;
        T::ActionType action = T::kActionTypeDisabled;
        int target = 1;
        T::AttackType attackType = T::kAttackType1;
        OrderDataBase::ResultMap results;
        const ActionResultData* actorResult = nullptr;
        PHPDefine::BattleGimmickType gimmick = PHPDefine::kBattleGimmickTypeNone;
        const FriendActionData* support = nullptr;
        T::ResultType resultType = T::kResultTypeNone;
        float skillGauge = 0;
        int esotericGauge = 0;
    };
    // Takes the statuses at the moment of the call, so a record can be made only after the battle
    // is loaded. The target side is not a field of Record: it is worked out from the actor's side,
    // and an enemy actor needs no extra setting to aim at the party.
    static OrderData make(const Record& r) {
        const auto statuses = BattleManager::getOrCreate()->getCharacterStatus();
        return OrderData(statuses, {}, r.gimmick, {}, r.results, r.target, r.attackType, getTargetType(r.actorType),
                         r.actorType, r.actorId, r.action, r.actorResult, r.skillGauge, r.support, r.resultType, 0,
                         r.esotericGauge);
    }
    // Asks the scene for the opposing side instead of repeating the rule here, so records and
    // playback cannot disagree about who is aimed at.
    static T::CharaType getTargetType(T::CharaType actor) { return S::getTargetCharaType(actor); }
    // Queues the records in the order given. The manager takes pointers to mutable records while
    // the tests pass temporaries by const reference, hence the cast.
    static void play(const std::vector<OrderData>& records) {
        std::vector<OrderData*> pointers;
        for (const OrderData& record : records) pointers.push_back(const_cast<OrderData*>(&record));
        BattleManager::getOrCreate()->setOrderData(pointers);
    }
    // Steps frames until the phase is installed; the seconds it took, or -1.
    float secondsUntil(const std::string& phase, float limit = 10.0f) {
        // Phases already in the log do not count, so waiting for a name that was logged earlier
        // waits for its next appearance. The result is in whole frames: a phase that appears
        // during the third step gives three times the frame time. One that appears only in the
        // step that reaches the limit still gives -1, because the loop ends before the log is
        // searched again.
        const size_t from = log.phases.size();
        float elapsed = 0;
        while (elapsed < limit) {
            for (size_t i = from; i < log.phases.size(); ++i) {
                if (log.phases[i] == phase) return elapsed;
            }
            frames.step();
            elapsed += frames.dt();
        }
        return -1;
    }
    // Reads the number drawn on the label, not the HP in the status, since the tests are about
    // when a change becomes visible. A missing node or label gives -1, which no expected HP
    // equals.
    static int hpShown(Character* node) {
        if (!node || !node->getHpLabelNode()) return -1;
        return std::atoi(node->getHpLabelNode()->text().c_str());
    }
    // The name of the motion the view is in now, or an empty string without a node or view. A
    // motion can be over within a few frames, so callers look at it after each step.
    static std::string label(Character* node) {
        CharaView* view = node ? node->getCharaView() : nullptr;
        return view ? view->getCurrentLabel(view->getCurrentInstance()) : "";
    }
    // A result of these hits, each leaving the target with the HP given.
    static ActionResultData hits(const std::vector<int>& hpAfter, int hpMax = 1000) {
        // The damage of a hit is the drop from the HP before it, and the total runs along. For
        // {700, 500} from 1000 the hits are 300 and 200 with totals 300 and 500. The values must
        // be listed in the order of the hits, or a damage would come out negative.
        ActionResultData result;
        int total = 0;
        int before = hpMax;
        for (int hp : hpAfter) {
            total += before - hp;
            result.addHitData(HitData(before - hp, total, false, T::kComboTypeNone, 0, {hpMax, hp}));
            before = hp;
        }
        return result;
    }

    PhaseLog log;
};

// Both records carry the disabled action, so what is measured is the loop itself: one actionStart
// and one actionComplete per record, the queue emptied on the way, then the end of the turn.
TEST_F(BattlePlaybackTest, EveryRecordPlaysOnceThenTheTurnEnds) {
    BattleMainScene* battle = standingBattle();
    ASSERT_NE(battle, nullptr);
    play({make({.actorId = 1}), make({.actorType = T::kCharaTypeEnemy, .actorId = 2})});
    battle->setSceneState(&S::actionInit);
    ASSERT_GE(secondsUntil("turnEndInit"), 0);
    EXPECT_EQ(battle->getInputState(), S::kInputStateAction);
    EXPECT_EQ(std::count(log.phases.begin(), log.phases.end(), "actionStart"), 2);
    EXPECT_EQ(std::count(log.phases.begin(), log.phases.end(), "actionComplete"), 2);
    EXPECT_TRUE(BattleManager::getOrCreate()->getOrderData().empty());

    // A turn without records goes straight to its end.
    log.phases.clear();
    // The queue is empty after the first run, so actionStart finds no record and hands over
    // directly. Two frames are enough for that, and the log is compared whole to show that no
    // other phase slips in between.
    battle->setSceneState(&S::actionInit);
    frames.step();
    frames.step();
    EXPECT_EQ(log.phases, (std::vector<std::string>{"actionInit", "actionStart", "turnEndInit"}));
}

TEST_F(BattlePlaybackTest, TheDecidingRecordWalksHomeSetsTheResultAndStaysForTheTurnEnd) {
    BattleMainScene* battle = standingBattle();
    ASSERT_NE(battle, nullptr);
    Character* actor = battle->getCharacter(T::kCharaTypeParty, 1);
    const engine::Vec2 home = actor->position();
    // Off by 300 px, two lengths of 150 px at half a second each, which gives the one second
    // expected below.
    actor->setPosition({home.x + 300, home.y});
    // The win sits on the first of two records, so the second one shows that playback stops there:
    // it stays queued and actionStart is not installed for it.
    play({make({.resultType = T::kResultTypeWin}), make({.actorId = 2})});
    battle->setSceneState(&S::actionCharacterEnd);
    const float seconds = secondsUntil("turnEndInit");
    ASSERT_GE(seconds, 0);
    EXPECT_NEAR(seconds, 1.0f, 0.1f) << "300 px at 0.5 s per 150 px";
    EXPECT_EQ(actor->position(), home);
    EXPECT_EQ(BattleManager::getOrCreate()->getResultType(), T::kResultTypeWin);
    EXPECT_EQ(BattleManager::getOrCreate()->getOrderData().size(), 2u) << "nothing consumed";
    EXPECT_EQ(std::count(log.phases.begin(), log.phases.end(), "actionStart"), 0);
}

TEST_F(BattlePlaybackTest, AGimmickOnAnEnemyChangesNoGaugeButPlaysAndPausesASecond) {
    BattleMainScene* battle = standingBattle();
    ASSERT_NE(battle, nullptr);
    const float gauge = BattleManager::getOrCreate()->getSkillGauge().current;
    // The same gimmick value raises the gauge when a party member acts, as the next test shows.
    // Here the acting side is the one difference that keeps the gauge still.
    play({make({.actorType = T::kCharaTypeEnemy, .actorId = 1, .gimmick = static_cast<PHPDefine::BattleGimmickType>(4)})});
    battle->setSceneState(&S::actionStart);
    frames.step();
    ASSERT_NE(battle->getGimmickLWF(), nullptr);
    EXPECT_TRUE(battle->getGimmickLWF()->isVisible());
    // The pause is measured from after the frame stepped above, so that frame is missing from the
    // time; the tolerance has to cover it.
    EXPECT_NEAR(secondsUntil("actionStartCharacter"), 1.0f, 0.05f);
    EXPECT_FLOAT_EQ(BattleManager::getOrCreate()->getSkillGauge().current, gauge);
}

TEST_F(BattlePlaybackTest, ThePartysGaugeGimmickRaisesTheGauge) {
    BattleMainScene* battle = standingBattle();
    ASSERT_NE(battle, nullptr);
    // Takes off as much as the gauge can hold, so that a full gauge cannot hide the rise and the
    // 30 read below is the gimmick's gain alone.
    battle->subSkillGauge(BattleManager::getOrCreate()->getSkillGauge().max);
    play({make({.gimmick = static_cast<PHPDefine::BattleGimmickType>(4)})});
    battle->setSceneState(&S::actionStart);
    frames.step();
    EXPECT_FLOAT_EQ(BattleManager::getOrCreate()->getSkillGauge().current, 30.0f);
}

TEST_F(BattlePlaybackTest, TheFriendGuardsBeforeTheEnemyStrikesAndTheMemberMayPose) {
    // Draws run from 1 to 10 and the member poses on 1 and 2. The list therefore holds both posing
    // values, the first one that does not pose, and the far end.
    for (const int draw : {1, 2, 3, 10}) {
        SCOPED_TRACE(draw);
        BattleMainScene* battle = standingBattle(true);
        ASSERT_NE(battle, nullptr);
        Character* support = battle->getFriendCharacter();
        ASSERT_NE(support, nullptr);
        Character* member = battle->getCharacter(T::kCharaTypeParty, 1);
        Character* enemy = battle->getCharacter(T::kCharaTypeEnemy, 1);
        const engine::Vec2 enemyHome = enemy->position();
        const FriendActionData guard(FriendActionData::kFriendActionTypeDefense, FriendActionData::kPositionTypeOwn, 2,
                                     static_cast<FriendActionData::AttackPattern>(0), {}, {}, 1, T::kAttackType0,
                                     T::kActionTypeNone, 0);
        // The enemy's record carries the hit on member 1 as well as the friend's guard, so a
        // single record covers both the wait and the strike. The hit is a named local because the
        // record keeps its address.
        ActionResultData hurt = hits({900});
        play({make({.actorType = T::kCharaTypeEnemy, .actorId = 1, .action = T::kActionTypeAttack, .target = 1,
                    .results = {{T::kCharaTypeParty, {{1, &hurt}}}}, .support = &guard})});
        // Puts the wanted draw on the stream the pose reads, as the raw output that maps to it in
        // the range 1 to 10. Other streams are not touched.
        engine::RandomSource::shared().script({engine::RandomSource::outputFor(draw, 1, 10)}, S::kGutsPoseRandomStream);
        battle->setSceneState(&S::actionStart);
        frames.step();
        EXPECT_TRUE(support->isVisible());
        EXPECT_GT(support->positionY(), battle->getVisibleSize().height) << "it drops in from above the screen";
        EXPECT_EQ(enemy->position(), enemyHome) << "the enemy waits for the guard";
        // The drop takes less than these 0.15 seconds. The friend then stands half a member's
        // width to the right of the member and level with it.
        frames.stepSeconds(0.15f);
        EXPECT_FLOAT_EQ(support->positionX(), member->positionX() + member->getContentSize().width * 0.5f);
        EXPECT_FLOAT_EQ(support->positionY(), member->positionY());
        ASSERT_GE(secondsUntil("actionComplete"), 0) << testing::PrintToString(log.phases);
        // The walk home belongs to actionComplete, so at the moment that phase is installed the
        // enemy still stands where it struck.
        EXPECT_NE(enemy->position(), enemyHome) << "the attack came after the guard";
        bool posed = false;
        for (int i = 0; i < 10; ++i) {
            frames.step();
            // Once seen, the pose stays noted, even if the motion ends before the tenth frame.
            posed = posed || label(member) == S::kGutsPoseMotion;
        }
        EXPECT_EQ(posed, draw <= 2);
        // Nothing left in the script proves that the draw was really taken. Without this, the
        // passes that expect no pose would also succeed if the pose code never ran.
        EXPECT_EQ(engine::RandomSource::shared().scriptedRemaining(), 0u);
        // Each pass needs a new battle. Without emptying the scene and destroying both singletons,
        // the next standingBattle would meet the queue and statuses of this pass.
        scene->removeAllChildren();
        EnemyBattleManager::destroyInstance();
        BattleManager::destroyInstance();
    }
}

TEST_F(BattlePlaybackTest, TheWayHomeFollowsTheDistance) {
    struct Case {
        float offset;
        // Zero or less leaves out the check for standing still.
        float stillAt;    // the actor has not moved yet
        float nextAfter;  // the next record starts
    };
    // At home there is nothing to walk and the next record starts after 0.25 s. At 5 px the actor
    // takes a step back, which holds still for 0.2 s, so 0.15 s is a moment before it moves and
    // the next record starts at 0.4 s. At 300 px the walk takes 2 times 0.5 s.
    const Case cases[] = {{0, 0, 0.25f}, {5, 0.15f, 0.4f}, {300, -1, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        BattleMainScene* battle = standingBattle();
        ASSERT_NE(battle, nullptr);
        Character* actor = battle->getCharacter(T::kCharaTypeParty, 1);
        const engine::Vec2 home = actor->position();
        const engine::Vec2 away(home.x + c.offset, home.y);
        actor->setPosition(away);
        // The second record is what makes actionComplete go on to another actionStart; after the
        // last record the turn would end instead.
        play({make({}), make({.actorId = 2})});
        battle->setSceneState(&S::actionComplete);
        if (c.stillAt > 0) {
            frames.stepSeconds(c.stillAt);
            EXPECT_EQ(actor->position(), away) << "the step back waits 0.2 s";
            EXPECT_EQ(label(actor), "step_back");
        }
        // The wait counts from its own call, so the time stepped for the check above is added
        // back: 0.15 and about 0.25 give 0.4. A phase that never comes returns -1, and the sum
        // then misses the tolerance.
        const float next = secondsUntil("actionStart") + (c.stillAt > 0 ? c.stillAt : 0);
        EXPECT_NEAR(next, c.nextAfter, 0.08f) << "to the frame";
        EXPECT_EQ(actor->position(), home);
        scene->removeAllChildren();
        EnemyBattleManager::destroyInstance();
        BattleManager::destroyInstance();
    }
}

TEST_F(BattlePlaybackTest, AutoPlayRunsTheSameScriptThreeTimesFaster) {
    float seconds[2] = {0, 0};
    for (const bool autoPlay : {false, true}) {
        BattleMainScene* battle = standingBattle();
        ASSERT_NE(battle, nullptr);
        battle->setAutoButton(autoPlay);
        // A walk home of 150 px and a gimmick give the script waiting time to shorten. With bare
        // records the turn would last so few frames that rounding would drown the ratio.
        battle->getCharacter(T::kCharaTypeParty, 1)->setPositionX(battle->getCharacter(T::kCharaTypeParty, 1)->positionX() + 150);
        play({make({}), make({.actorType = T::kCharaTypeEnemy, .actorId = 2, .gimmick = static_cast<PHPDefine::BattleGimmickType>(1)})});
        battle->setSceneState(&S::actionInit);
        seconds[autoPlay ? 1 : 0] = secondsUntil("turnEndInit");
        scene->removeAllChildren();
        EnemyBattleManager::destroyInstance();
        BattleManager::destroyInstance();
    }
    // Rejects the -1 of a turn that never ended before it goes into the division.
    ASSERT_GT(seconds[0], 0);
    // Both times are whole frames, so the ratio cannot be expected to hit 3 exactly.
    EXPECT_NEAR(seconds[0] / seconds[1], 3.0f, 0.35f);
}

TEST_F(BattlePlaybackTest, AStillChargingSkillCostsNothingAndEndsAtOnce) {
    BattleMainScene* battle = standingBattle();
    ASSERT_NE(battle, nullptr);
    // State 2 stands for a skill that is still charging. The tests below use 0 for no skill state
    // and 3 for a skill that plays.
    party(1)->setSkillState(2);
    const float gauge = BattleManager::getOrCreate()->getSkillGauge().current;
    play({make({.action = T::kActionTypeSkill})});
    battle->setSceneState(&S::actionStart);
    frames.step();
    frames.step();
    ASSERT_GE(log.phases.size(), 2u);
    EXPECT_EQ(log.phases[1], "actionCharacterEnd") << "on the next frame";
    EXPECT_FLOAT_EQ(BattleManager::getOrCreate()->getSkillGauge().current, gauge);
}

// A record that plays nothing must still hand over to actionCharacterEnd, or the queue would stall
// and the turn would never end. The three cases fail for different reasons but share the same way
// out.
TEST_F(BattlePlaybackTest, RecordsNoSequencePlaysEndAtOnce) {
    // An action type outside 1 to 5, a skill of no skill state (the arena's), an attack on a
    // combatant without a node.
    const std::pair<T::ActionType, int> cases[] = {{static_cast<T::ActionType>(9), 1}, {T::kActionTypeSkill, 1},
                                                   {T::kActionTypeAttack, 7}};
    for (const auto& [action, target] : cases) {
        SCOPED_TRACE(static_cast<int>(action));
        BattleMainScene* battle = standingBattle();
        ASSERT_NE(battle, nullptr);
        // Matters to the skill case; the other two are turned away by their action type or by a
        // target id that neither of the two enemies has.
        party(1)->setSkillState(0);
        play({make({.action = action, .target = target})});
        battle->setSceneState(&S::actionStart);
        frames.step();
        frames.step();
        ASSERT_GE(log.phases.size(), 2u);
        EXPECT_EQ(log.phases[1], "actionCharacterEnd");
        scene->removeAllChildren();
        EnemyBattleManager::destroyInstance();
        BattleManager::destroyInstance();
    }
}

TEST_F(BattlePlaybackTest, FourHitsSpreadOverASecondThenTheResults) {
    BattleMainScene* battle = standingBattle();
    ASSERT_NE(battle, nullptr);
    Character* enemy = battle->getCharacter(T::kCharaTypeEnemy, 1);
    // Four equal hits of 100, so each step on the label is a distinct value and can be told from
    // the one before.
    ActionResultData result = hits({900, 800, 700, 600});
    result.setExistData(true, 0);
    bool done = false;
    // Effect id 0 has no effect: the hits start at once.
    battle->actionEffectFunc(T::kCharaTypeParty, 1, {{T::kCharaTypeEnemy, {{1, &result}}}}, {}, 4, 0,
                             [&done] { done = true; }, false, 0, static_cast<T::EffectPositionType>(0));
    // The hit times, to the frame.
    std::vector<float> shownAt;
    float t = 0;
    int last = hpShown(enemy);
    for (int i = 0; i < 60 && shownAt.size() < 4; ++i) {
        frames.step();
        if (hpShown(enemy) != last) {
            last = hpShown(enemy);
            // The time is noted before this frame's length is added, so a hit shown in the first
            // frame counts as 0. The four hits are then expected at 0, 0.25, 0.5 and 0.75 s.
            shownAt.push_back(t);
            if (shownAt.size() < 4) EXPECT_FALSE(done) << "results only after the last hit";
        }
        t += frames.dt();
    }
    ASSERT_EQ(shownAt.size(), 4u);
    EXPECT_EQ(last, 600);
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(shownAt[i], 0.25f * i, 0.07f) << i;
    // The loop stops in the frame that shows the fourth hit and no further frame is stepped, so
    // the callback must have come in that same frame.
    EXPECT_TRUE(done) << "the results follow the last hit";
}

TEST_F(BattlePlaybackTest, OnlyAnEffectThatHurtsShakesTheScreen) {
    for (const bool hurts : {false, true}) {
        SCOPED_TRACE(hurts);
        BattleMainScene* battle = standingBattle();
        ASSERT_NE(battle, nullptr);
        // The shake moves the whole battle node, so its position at rest is enough to notice it.
        const engine::Vec2 still = battle->position();
        // The harmless case is a heal on a party member with no hits; the hurting one is a single
        // hit of 100 on an enemy.
        ActionResultData result = hurts ? hits({900}) : ActionResultData();
        if (!hurts) result.setHealData(50, {1000, 1000}, false);
        battle->actionEffectFunc(T::kCharaTypeParty, 1, {{hurts ? T::kCharaTypeEnemy : T::kCharaTypeParty, {{1, &result}}}},
                                 {}, hurts ? 1 : 0, 0, nullptr, false, 0, static_cast<T::EffectPositionType>(0));
        bool moved = false;
        for (int i = 0; i < 20; ++i) {
            frames.step();
            // Kept once true, since a shake may pass through the resting position or be over
            // before the last frame.
            moved = moved || battle->position() != still;
        }
        EXPECT_EQ(moved, hurts);
        scene->removeAllChildren();
        EnemyBattleManager::destroyInstance();
        BattleManager::destroyInstance();
    }
}

TEST_F(BattlePlaybackTest, AnActorHurtByItsOwnAttackShowsTheFirstHitWhenTheMotionEnds) {
    BattleMainScene* battle = standingBattle();
    ASSERT_NE(battle, nullptr);
    Character* actor = battle->getCharacter(T::kCharaTypeParty, 1);
    const int before = hpShown(actor);
    ActionResultData onEnemy = hits({900});
    // Two recoil hits, so that showing the first (700) can be told from showing the last (500).
    ActionResultData recoil = hits({700, 500});
    bool done = false;
    battle->actionAttackFunc(T::kCharaTypeParty, 1, actor, 1, {{T::kCharaTypeEnemy, {{1, &onEnemy}}}}, &recoil, {}, 0,
                             [&done] { done = true; }, false, false, static_cast<FriendActionData::AttackPattern>(0),
                             T::kCharaTypeEnemy, 1);
    for (int i = 0; i < 30 * 10 && !done; ++i) {
        // Checked before each step while the callback is outstanding. The recoil may therefore
        // appear no earlier than the frame in which the callback comes.
        if (!done) EXPECT_EQ(hpShown(actor), before);
        frames.step();
    }
    ASSERT_TRUE(done);
    EXPECT_EQ(hpShown(actor), 700);
    EXPECT_EQ(hpShown(battle->getCharacter(T::kCharaTypeEnemy, 1)), 900);
}

TEST_F(BattlePlaybackTest, TheFriendsAttackPatternSetsTheMembersReaction) {
    const std::pair<int, const char*> cases[] = {{1, S::kGutsPoseMotion}, {2, "panic"}};
    for (const auto& [pattern, reaction] : cases) {
        SCOPED_TRACE(pattern);
        BattleMainScene* battle = standingBattle(true);
        ASSERT_NE(battle, nullptr);
        ActionResultData onEnemy = hits({900});
        // The friend's strike brings its own statuses and results, while the member's record has
        // no action of its own. Whatever hits the enemy here is the friend's doing.
        const FriendActionData strike(FriendActionData::kFriendActionTypeGimmick1, FriendActionData::kPositionTypeBeside1,
                                      1, static_cast<FriendActionData::AttackPattern>(pattern),
                                      BattleManager::getOrCreate()->getCharacterStatus(),
                                      {{T::kCharaTypeEnemy, {{1, &onEnemy}}}}, 1, T::kAttackType1, T::kActionTypeAttack, 0);
        play({make({.support = &strike})});
        // Starts at the friend's phase itself, so the reaction does not depend on the phases that
        // lead up to it.
        battle->setSceneState(&S::actionFriendAttackStart);
        Character* member = battle->getCharacter(T::kCharaTypeParty, 1);
        bool reacted = false;
        for (int i = 0; i < 30 * 5 && !reacted; ++i) {
            frames.step();
            reacted = label(member) == reaction;
        }
        EXPECT_TRUE(reacted);
        // Only phases logged from here on count, so this also demands that the reaction came
        // before actionComplete.
        EXPECT_GE(secondsUntil("actionComplete"), 0);
        scene->removeAllChildren();
        EnemyBattleManager::destroyInstance();
        BattleManager::destroyInstance();
    }
}

// The frames a person looks at: an attack's damage numbers, a skill's cut-in, the esoteric's
// cut-in, under <screenshots>/battle/.
TEST_F(BattlePlaybackTest, ScreenshotsOfTheActions) {
    support::RenderShots shots;
    {
        BattleMainScene* battle = standingBattle();
        ASSERT_NE(battle, nullptr);
        ActionResultData onEnemy = hits({700});
        play({make({.action = T::kActionTypeAttack, .results = {{T::kCharaTypeEnemy, {{1, &onEnemy}}}}})});
        battle->setSceneState(&S::actionStart);
        Character* enemy = battle->getCharacter(T::kCharaTypeEnemy, 1);
        // Stops in the very frame in which the label changes, or gives up after 150 frames, so the
        // picture catches the hit as it lands.
        for (int i = 0; i < 30 * 5 && hpShown(enemy) != 700; ++i) frames.step();
        EXPECT_EQ(hpShown(enemy), 700);
        shots.shoot(frames, "battle", "action-attack");
        scene->removeAllChildren();
        EnemyBattleManager::destroyInstance();
        BattleManager::destroyInstance();
    }
    {
        BattleMainScene* battle = standingBattle();
        ASSERT_NE(battle, nullptr);
        ASSERT_NE(party(1)->getSkill(), nullptr);
        // State 3 lets the skill play, where state 2 would end the record at once and leave no
        // cut-in to shoot.
        party(1)->setSkillState(3);
        ActionResultData onEnemy = hits({600});
        play({make({.action = T::kActionTypeSkill, .attackType = T::kAttackType0,
                    .results = {{T::kCharaTypeEnemy, {{1, &onEnemy}}}}})});
        battle->setSceneState(&S::actionStart);
        // Far enough into the skill for the cut-in to be on screen; the check on its visibility
        // guards the picture against a change in that timing.
        frames.stepSeconds(0.6f);
        ASSERT_NE(battle->getSkillInvokeLWF(), nullptr);
        EXPECT_TRUE(battle->getSkillInvokeLWF()->isVisible());
        shots.shoot(frames, "battle", "action-skill-cut-in");
        EXPECT_GE(secondsUntil("actionCharacterEnd"), 0) << "the skill plays to its end";
        scene->removeAllChildren();
        EnemyBattleManager::destroyInstance();
        BattleManager::destroyInstance();
    }
    {
        BattleMainScene* battle = standingBattle();
        ASSERT_NE(battle, nullptr);
        ActionResultData onEnemy = hits({300});
        play({make({.actorType = T::kCharaTypeOwnCommander, .actorId = T::kCommanderUniqueId,
                    .action = T::kActionTypeEsoteric, .results = {{T::kCharaTypeEnemy, {{1, &onEnemy}}}}})});
        battle->setSceneState(&S::actionStart);
        bool shown = false;
        for (int i = 0; i < 30 * 5 && !shown; ++i) {
            frames.step();
            // The getter may still give null in the first frames, so the node is tested before it
            // is asked whether it is visible.
            shown = battle->getEsotericCutInLWF() && battle->getEsotericCutInLWF()->isVisible();
        }
        EXPECT_TRUE(shown);
        frames.stepSeconds(0.5f);
        shots.shoot(frames, "battle", "action-esoteric-cut-in");
        // The esoteric gets 20 s instead of the usual 10 before the wait gives up.
        EXPECT_GE(secondsUntil("actionCharacterEnd", 20.0f), 0) << "the esoteric plays to its end";
    }
}

}  // namespace
