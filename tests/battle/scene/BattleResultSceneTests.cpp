/*
 * Drives the result screen after a won battle: first the counters that count up one after another,
 * with experience turned into levels, then the chests that open to show the drops. The fixture
 * installs its own drop provider before the screen is opened, then loads and enters the screen by
 * hand and steps frames. Counters are read from the labels and the rest from the screen's state
 * objects, and a tap is used to cut either part short.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BattleSceneFixture.h"
#include "battle/scene/BattleResultScene.h"
#include "battle/scene/BattleResultSceneStateGetItem.h"
#include "battle/scene/BattleResultSceneStateNumberAdd.h"
#include "engine/Sprite.h"
#include "support/RenderShots.h"
#include "support/TouchInjector.h"
#include "ui/NumberLabel.h"

namespace {

using namespace battlescenetest;
using R = BattleResultScene;
using NumberAdd = BattleResultSceneState::NumberAdd;
using GetItem = BattleResultSceneState::GetItem;

// Where the result keeps its drops, as the debug test data would.
class KeptDrops : public R::DropProvider {
public:
    std::vector<DropData> getDropData() const override { return drops; }
    void setDropData(const std::vector<DropData>& given) override { drops = given; }
    // Open to the tests, which fill it before the screen opens or read what the screen stored.
    std::vector<DropData> drops;
};

class BattleResultSceneTest : public BattleSceneTest {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        R::setDropProvider(&kept);
    }
    // The screen class holds the provider as a plain pointer to a member of this fixture. It has
    // to be reset before the fixture is gone, or a later result screen would call into a destroyed
    // object.
    void TearDown() override {
        R::setDropProvider(nullptr);
        BattleSceneTest::TearDown();
    }
    // Loading and the end of the entering transition are called by hand, since the screen is added
    // as a child and no scene change runs. The checks are EXPECT with an early return, because
    // ASSERT cannot be used in a function that returns a value.
    R* open() {
        R* result = R::create();
        EXPECT_NE(result, nullptr);
        if (!result) return nullptr;
        scene->addChild(result);
        EXPECT_TRUE(result->sceneLoading());
        result->onEnterTransitionDidFinish();
        return result;
    }
    // A label the screen does not have gives -1, which cannot be mistaken for a counter still at
    // 0.
    static int num(R* result, int type) {
        auto labels = result->getNumberLabels();
        return labels.count(type) ? static_cast<int>(labels[type]->getNum()) : -1;
    }
    // Null if the screen has no such state object or it is of another class.
    NumberAdd* counting(R* result) const {
        return dynamic_cast<NumberAdd*>(result->getSceneStateObject(R::kSceneStateNumberAdd));
    }
    GetItem* chests(R* result) const {
        return dynamic_cast<GetItem*>(result->getSceneStateObject(R::kSceneStateGetItem));
    }
    KeptDrops kept;
    support::TouchInjector input;
};

TEST_F(BattleResultSceneTest, TheCountersCountInTurnAndTheLevelRisesThroughTheTable) {
    R* result = open();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getCharaViews().size(), 4u);
    EXPECT_EQ(num(result, R::kNumberLabelLevel), 402);
    // Four frames are enough to start the first counter and too few to reach the second.
    frames.step(4);
    EXPECT_GT(num(result, R::kNumberLabelClearTurn), 0);
    EXPECT_EQ(num(result, R::kNumberLabelOverKill), 0) << "one counter at a time";
    ASSERT_TRUE(frames.stepUntil([&] { return num(result, R::kNumberLabelClearTurn) == 100; }, 20)) << "in half a second";
    ASSERT_TRUE(frames.stepUntil([&] { return num(result, R::kNumberLabelGold) == 400; }, 80));
    EXPECT_EQ(num(result, R::kNumberLabelOverKill), 200);
    EXPECT_EQ(num(result, R::kNumberLabelBonus), 300);
    ASSERT_TRUE(frames.stepUntil([&] { return counting(result)->getExpAdd() == 0; }, 200));
    EXPECT_EQ(num(result, R::kNumberLabelExp), 200000);
    // 1,000 into level 402 and 200,000 more: 402 to 405 need 161,400, so 406 with 1,000 to go.
    EXPECT_EQ(counting(result)->getLevel(), 406);
    EXPECT_EQ(num(result, R::kNumberLabelLevel), 406);
    // 201,000 less 161,400 leaves 39,600 inside level 406. That level needs 40,600, so 1,000
    // remain.
    EXPECT_EQ(num(result, R::kNumberLabelNextExp), 1000);
    EXPECT_EQ(counting(result)->levelNeed(406), 40600);
    engine::Sprite* stamp = result->getValueSprite();
    ASSERT_NE(stamp, nullptr);
    // The stamp fades in once the experience is used up: after two frames it is visible but not
    // yet opaque, and 0.6 s later it is.
    frames.step(2);
    EXPECT_TRUE(stamp->isVisible());
    EXPECT_LT(stamp->opacity(), 255);
    frames.stepSeconds(0.6f);
    EXPECT_EQ(stamp->opacity(), 255);
}

TEST_F(BattleResultSceneTest, ATapFinishesTheRunningCount) {
    R* result = open();
    frames.step(3);
    // Makes sure the count is still running, as a tap on a finished one would prove nothing.
    ASSERT_LT(num(result, R::kNumberLabelClearTurn), 100);
    input.tap(100, 100);
    // No frame is stepped after the tap, so the jump to the final value happens in the touch
    // itself. Only the running counter jumps; the next one then counts up as usual.
    EXPECT_EQ(num(result, R::kNumberLabelClearTurn), 100);
    EXPECT_EQ(counting(result)->getCurrentType(), R::kNumberLabelOverKill);
    frames.step(2);
    EXPECT_GT(num(result, R::kNumberLabelOverKill), 0);
    EXPECT_LT(num(result, R::kNumberLabelOverKill), 200);
}

TEST_F(BattleResultSceneTest, TheChestsOpenOneByOneAndATapOpensTheRest) {
    R* result = open();
    ASSERT_TRUE(frames.stepUntil([&] { return result->getSceneStateNumber() == R::kSceneStateGetItem; }, 600));
    frames.stepSeconds(0.4f);
    GetItem* state = chests(result);
    ASSERT_NE(state, nullptr);
    // The test data held none: the sample drops were stored into it first.
    ASSERT_EQ(state->getChestSprites().size(), GetItem::sampleDrops().size());
    EXPECT_EQ(kept.drops.size(), GetItem::sampleDrops().size());
    const auto& items = state->getItemSprites();
    const auto& boxes = state->getChestSprites();
    // Y grows upwards, so the lower value is the lower row. Ten chests fill a row, which puts
    // index 10 straight below index 0.
    EXPECT_GT(boxes[0]->positionY(), boxes[10]->positionY()) << "the eleventh drop starts a second row";
    EXPECT_EQ(boxes[0]->positionX(), boxes[10]->positionX());
    // One second into the state the first chest has faded and shows its item, while the fourth is
    // still closed. That gap is what the tap has to close.
    frames.stepSeconds(0.6f);
    EXPECT_EQ(boxes[0]->opacity(), 0);
    EXPECT_TRUE(items[0]->isVisible());
    EXPECT_FALSE(items[3]->isVisible());
    input.tap(100, 100);
    frames.stepSeconds(0.6f);
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_TRUE(items[i]->isVisible()) << i;
        EXPECT_EQ(items[i]->opacity(), 255) << i;
        EXPECT_EQ(boxes[i]->opacity(), 0) << i;
    }
    EXPECT_EQ(state->getIndex(), boxes.size());
    // With the last chest open the screen has no state function left to run.
    EXPECT_FALSE(result->hasSceneStateFunc());
}

TEST_F(BattleResultSceneTest, TheTestDataGivesTheDrops) {
    // Two drops, fewer than a row, with different item ids, so the check on the second one shows
    // that the order is kept and that the samples were not used.
    kept.drops = {DropData(2, 1, 3, 1), DropData(3, 1, 5, 1)};
    R* result = open();
    ASSERT_TRUE(frames.stepUntil([&] { return result->getSceneStateNumber() == R::kSceneStateGetItem; }, 600));
    frames.step();
    ASSERT_EQ(chests(result)->getDrops().size(), 2u);
    EXPECT_EQ(chests(result)->getDrops()[1].getItemId(), 5);
    ASSERT_TRUE(frames.stepUntil([&] { return !result->hasSceneStateFunc() && chests(result)->getIndex() == 2; }, 300));
}

TEST_F(BattleResultSceneTest, ScreenshotOfTheChests) {
    support::RenderShots shots;
    R* result = open();
    ASSERT_TRUE(frames.stepUntil([&] { return result->getSceneStateNumber() == R::kSceneStateGetItem; }, 600));
    // Long enough for several chests to be open in the picture.
    frames.stepSeconds(2.0f);
    shots.shoot(frames, "battle", "battle-result-chests");
}

}  // namespace
