/*
 * Drives the battle tutorial's event processor against an open battle scene and checks its step
 * counter and what the steps do to the skill gauge, the gimmick mode and the esoteric gauge. A
 * test stores a tutorial step, opens a battle, builds the processor, then queues events and runs
 * one update over them. The effects land in the shared battle managers, so the tests read them
 * there and reset those values themselves where an earlier value would blur the result.
 */
#include <gtest/gtest.h>

#include "BattleSceneFixture.h"

namespace {

using namespace battlescenetest;
using P = BattleTutorialProcessor;

class BattleTutorialProcessorTest : public BattleSceneTest {
protected:
    BattleMainScene* battle = nullptr;
    // The stored step selects the lesson: 1 opens lesson one, 4 lesson two, and 7 lies outside
    // both. The enemies string holds one entry per wave joined by underscores, so "1:1_1:1_1:1" is
    // a battle of three waves.
    void openLesson(int step, const std::string& enemies) {
        setTutorialStep(step);
        loadBattle(1001, enemies);
        battle = openBattle();
        ASSERT_NE(battle, nullptr);
    }
    // The events are queued before the single update, so one call can carry the processor over
    // several steps: input start, attack and input complete lead from step 0 to 3.
    void send(P& processor, std::initializer_list<P::Event> events) {
        for (P::Event event : events) processor.enqueueEvent(event);
        processor.update(battle);
    }
    float gauge() const { return BattleManager::getOrCreate()->getSkillGauge().current; }
};

TEST_F(BattleTutorialProcessorTest, LessonOneGrantsTheGaugeAtEveryInputOfStepFour) {
    openLesson(1, "1:1");
    P processor;
    // Emptied first, so that the amount read at step 4 can only have come from the processor.
    BattleManager::getOrCreate()->subSkillGauge(BattleBase::kSideTypePlayer, 1000);
    send(processor, {P::kEventAttack});
    EXPECT_EQ(processor.getStep(), 0) << "an attack before the first input changes nothing";
    send(processor, {P::kEventInputStart, P::kEventAttack, P::kEventInputComplete});
    EXPECT_EQ(processor.getStep(), 3);
    EXPECT_FLOAT_EQ(gauge(), 0.0f);
    send(processor, {P::kEventInputStart});
    EXPECT_EQ(processor.getStep(), 4);
    const float once = gauge();
    EXPECT_GT(once, 0.0f);
    // Drained once more, otherwise the equality below would also hold if the second input did
    // nothing.
    BattleManager::getOrCreate()->subSkillGauge(BattleBase::kSideTypePlayer, 1000);
    send(processor, {P::kEventInputStart});
    EXPECT_EQ(processor.getStep(), 4);
    EXPECT_FLOAT_EQ(gauge(), once) << "another input at step 4 fills it again";
    send(processor, {P::kEventTarget, P::kEventSkill});
    EXPECT_EQ(processor.getStep(), 6);
}

TEST_F(BattleTutorialProcessorTest, LessonTwoFriendGimmicksFromTheLastWaveUntilTheBossEncounterEnds) {
    openLesson(4, "1:1_1:1_1:1");
    P processor;
    EnemyBattleManager* rules = EnemyBattleManager::getOrCreate();
    // The suspended data sets the battle number without playing a wave. The number has already
    // moved on when the win event arrives: 2 means that wave 1 was won, and 3 of 3 that the last
    // wave begins.
    rules->setSuspendedDataOnlyBase(ValueMap{{BattleManagerBase::kDataKeyNowBattleNum, Value(2)}});
    ASSERT_EQ(rules->getNowBattleNum(), 2);
    send(processor, {P::kEventWaveWin});
    EXPECT_EQ(rules->getGimmickMode(), 0) << "winning wave 1 of three";
    rules->setSuspendedDataOnlyBase(ValueMap{{BattleManagerBase::kDataKeyNowBattleNum, Value(3)}});
    send(processor, {P::kEventWaveWin});
    EXPECT_EQ(rules->getGimmickMode(), EnemyBattleManager::kGimmickModeFriendOnly);
    // The same event is sent twice: at step 0 it leaves the mode alone, and after an input start
    // has led to step 1 it advances to step 2 and clears the mode.
    send(processor, {P::kEventBossEncountEnd});
    EXPECT_EQ(rules->getGimmickMode(), EnemyBattleManager::kGimmickModeFriendOnly) << "event 6 at step 0";
    send(processor, {P::kEventInputStart, P::kEventBossEncountEnd});
    EXPECT_EQ(processor.getStep(), 2);
    EXPECT_EQ(rules->getGimmickMode(), 0);
}

TEST_F(BattleTutorialProcessorTest, LessonTwoFillsTheEsotericAtStepFive) {
    openLesson(4, "1:1");
    P processor;
    // One step per event, from 0 to 4, in a single update.
    send(processor, {P::kEventInputStart, P::kEventBossEncountEnd, P::kEventInputStart, P::kEventInputComplete});
    ASSERT_EQ(processor.getStep(), 4);
    send(processor, {P::kEventInputStart});
    EXPECT_EQ(processor.getStep(), 5);
    // The step fills the esoteric gauge of both sides, so both managers are checked through their
    // common base.
    for (BattleManagerBase* manager : {static_cast<BattleManagerBase*>(EnemyBattleManager::getOrCreate()),
                                       static_cast<BattleManagerBase*>(BattleManager::getOrCreate())}) {
        EXPECT_EQ(manager->getEsotericGauge(), BattleBase::kEsotericGaugeMax);
        EXPECT_EQ(manager->getEsotericState(), BattleBase::kEsotericStateReady);
    }
}

TEST_F(BattleTutorialProcessorTest, OutsideTheLessonsEventsWait) {
    openLesson(7, "1:1");
    P processor;
    send(processor, {P::kEventInputStart, P::kEventAttack});
    EXPECT_EQ(processor.getStep(), 0);
    EXPECT_EQ(processor.queuedCount(), 2u);
}

}  // namespace
