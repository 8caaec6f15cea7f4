/*
 * Drives the turn-order strip through reset, slide-in, rearrangement, enlarging of the acting
 * portrait and standby stacks. Each test gets a fresh strip that is already in the fixture's
 * scene, feeds it lists built by order(), steps the frame clock and then compares the sprites with
 * the slot positions that ActionOrderNode itself computes. A frame is 1/30 s, so step counts stand
 * for times, and changing a duration means counting the steps again.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BattleViewFixture.h"
#include "battle/view/ActionOrderNode.h"
#include "battle/view/ActionOrderSprite.h"
#include "battle/view/GimmickIcon.h"
#include "engine/Scene.h"
#include "engine/ui/ScrollLayer.h"
#include "ui/EngineUtils.h"

namespace {

// Ids run up from firstId, the second value cycles through 1, 2, 3 and the sides alternate, player
// first. order(5) gives ids 1 to 5 with second values 1, 2, 3, 1, 2, and the entries at index 1
// and 3 are enemies.
std::vector<ActionOrderSpriteData> order(int count, int firstId = 1) {
    std::vector<ActionOrderSpriteData> list;
    for (int i = 0; i < count; ++i) {
        list.emplace_back(firstId + i, 1 + i % 3, i % 2 ? BattleBase::kSideTypeEnemy : BattleBase::kSideTypePlayer, true);
    }
    return list;
}

class ActionOrderNodeTest : public battleviewtest::BattleViewFixture {
protected:
    void SetUp() override {
        BattleViewFixture::SetUp();
        strip = ActionOrderNode::create();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use strip
        // without checking it.
        ASSERT_NE(strip, nullptr);
        scene->addChild(strip);
    }
    ActionOrderNode* strip = nullptr;
};

TEST_F(ActionOrderNodeTest, ResetShowsOnePortraitPerEntryAndScrollsOnlyALongOrder) {
    strip->resetData(order(3), {});
    const auto& sprites = strip->getSprites();
    // The strip holds twelve sprites however short the order is; the unused ones are hidden, not
    // removed.
    ASSERT_EQ(sprites.size(), 12u);
    // Slot 0 is the rightmost, and each later slot lies 30 further left.
    const float xs[] = {360, 330, 300};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(sprites[i]->isVisible()) << i;
        EXPECT_EQ(sprites[i]->position(), engine::Vec2(xs[i], 2)) << i;
        EXPECT_FLOAT_EQ(sprites[i]->scale(), 0.75f);
    }
    for (int i = 3; i < 12; ++i) EXPECT_FALSE(sprites[i]->isVisible()) << i;
    EXPECT_FALSE(strip->getScrollView()->isTouchEnabled());
    EXPECT_EQ(strip->getScrollView()->contentOffset(), engine::Vec2(-48, 0)) << "the right end, slot 0, in view";
    EXPECT_EQ(sprites[1]->getData().getSideType(), BattleBase::kSideTypeEnemy);
    EXPECT_EQ(sprites[1]->getFrame()->texture(), engine::Sprite::create("image/battle/battle_icon06.png")->texture());

    // Three entries leave touch scrolling off and eleven turn it on; the test does not pin down
    // where between them the switch lies.
    strip->resetData(order(11), {});
    EXPECT_TRUE(strip->getScrollView()->isTouchEnabled());
    // Slots count from 0 to 11, so 12 is one past the last and answers the zero vector. A standby
    // portrait may still use that slot, see the x of 15 in the standby test.
    EXPECT_EQ(ActionOrderNode::getSpritePosition(12), engine::Vec2());
    EXPECT_EQ(ActionOrderNode::getGimmickIconPosition(11), engine::Vec2(23, 24));
}

TEST_F(ActionOrderNodeTest, PortraitsSlideInOneAfterAnotherAtTurnStart) {
    bool done = false;
    strip->redrawWithStart(0.075f, order(4), {}, [&] { done = true; });
    const auto& sprites = strip->getSprites();
    // The start positions must hold as soon as the call returns, before any frame has run, or the
    // portraits would flash in their final slots.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(sprites[i]->position(), ActionOrderNode::getSpriteStartPosition(i)) << i;
    // Frames are 1/30 s: portrait i waits 0.075 i s, then moves for 0.075 s.
    frames.step(2);  // 0.067 s
    EXPECT_NE(sprites[0]->position(), ActionOrderNode::getSpriteStartPosition(0));
    EXPECT_NE(sprites[0]->position(), ActionOrderNode::getSpritePosition(0));
    EXPECT_EQ(sprites[1]->position(), ActionOrderNode::getSpriteStartPosition(1));
    // Portrait 0 ended its move at 0.075 s and must sit exactly on its slot, with no overshoot;
    // portrait 1 is 0.025 s into its own.
    frames.step(1);  // 0.1 s
    EXPECT_EQ(sprites[0]->position(), ActionOrderNode::getSpritePosition(0));
    EXPECT_NE(sprites[1]->position(), ActionOrderNode::getSpriteStartPosition(1));
    // Portrait 2 waits until 0.15 s, so it has not moved yet.
    frames.step(1);  // 0.133 s
    EXPECT_EQ(sprites[2]->position(), ActionOrderNode::getSpriteStartPosition(2));
    // Portrait 3 sets off at 0.225 s and is now about 0.042 s into its move, so the callback is
    // not due.
    frames.step(4);  // 0.267 s
    EXPECT_FALSE(done);
    EXPECT_NE(sprites[3]->position(), ActionOrderNode::getSpritePosition(3));
    // The last move ends at 4 * 0.075 = 0.3 s, and the callback comes within that same frame.
    frames.step(1);  // 0.3 s
    EXPECT_TRUE(done);
    EXPECT_EQ(sprites[3]->position(), ActionOrderNode::getSpritePosition(3));
}

TEST_F(ActionOrderNodeTest, AnimationMovesHopsAndDropsPortraitsThenSettles) {
    strip->resetData(order(5), {});
    bool done = false;
    // A longer new order than the portraits shown: nothing, not even done.
    strip->redrawWithAnimation(0.25f, order(6), {}, [&] { done = true; });
    // Twenty frames are 0.67 s, well past the 0.25 s asked for, so a late callback would show. The
    // flag stays false and serves the next call too.
    frames.step(20);
    EXPECT_FALSE(done);

    // 1 leaves, 2 falls back from slot 1 to slot 3 (hops), the others close up.
    auto next = order(5);
    // The ids become 3, 4, 5, 2.
    std::vector<ActionOrderSpriteData> changed = {next[2], next[3], next[4], next[1]};
    strip->redrawWithAnimation(0.3f, changed, {}, [&] { done = true; });
    const auto& sprites = strip->getSprites();
    frames.step(2);
    EXPECT_GT(sprites[1]->positionY(), 2.0f) << "the hop rises first";
    EXPECT_LT(sprites[0]->scale(), 0.75f) << "the one that leaves shrinks";
    // Ten frames in all make 0.33 s, just past the 0.3 s animation.
    frames.step(8);
    EXPECT_TRUE(done);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(sprites[i]->isVisible());
        // Once settled, index i holds entry i of the new order again, so later calls can go by
        // index.
        EXPECT_EQ(sprites[i]->getData().getUniqueId(), changed[i].getUniqueId()) << i;
        EXPECT_EQ(sprites[i]->position(), ActionOrderNode::getSpritePosition(i)) << i;
        EXPECT_FLOAT_EQ(sprites[i]->scale(), 0.75f);
    }
    EXPECT_FALSE(sprites[4]->isVisible());
}

TEST_F(ActionOrderNodeTest, TheActingPortraitGrowsAndTheHeadGimmickRetires) {
    const ActionOrderNode::GimmickList gimmicks = {{static_cast<PHPDefine::BattleGimmickType>(2), 3},
                                                   {PHPDefine::kBattleGimmickTypeNone, 3},
                                                   {PHPDefine::kBattleGimmickTypeFriend1, 3}};
    strip->redrawWithStart(0, order(4), gimmicks, {});
    frames.step();
    const auto& icons = strip->getGimmickIcons();
    EXPECT_TRUE(icons[0]->isVisible());
    EXPECT_FALSE(icons[0]->getFrame()->isVisible());
    EXPECT_FALSE(icons[1]->isVisible()) << "type 0 is an invisible icon";
    EXPECT_TRUE(icons[2]->getFrame()->isVisible()) << "the friend's portrait in its frame";
    EXPECT_FALSE(icons[3]->isVisible());

    // Hiding the first two leaves index 2 as the head of the strip.
    strip->getSprites()[0]->setVisible(false);
    strip->getSprites()[1]->setVisible(false);
    strip->scaleEnlargeOfTop(0.1f);
    frames.step(4);
    const auto& sprites = strip->getSprites();
    EXPECT_FLOAT_EQ(sprites[2]->scale(), 1.0f) << "the first visible portrait";
    // The portrait behind the enlarged one moves 11 to the left to make room.
    EXPECT_FLOAT_EQ(sprites[3]->positionX(), ActionOrderNode::getSpritePosition(3).x - 11);
    // Icon 0 retires although the portrait at index 2 is the one that grew, so the icon is not
    // chosen by the portrait's index.
    EXPECT_TRUE(icons[0]->getIsUsed());
    EXPECT_FALSE(icons[0]->isVisible());
    for (int i = 1; i < 12; ++i) icons[i]->setIsUsed(true);
    strip->scaleEnlargeOfTop(0.1f);  // every icon used: nothing to retire
    frames.step(4);
}

TEST_F(ActionOrderNodeTest, StandbyPortraitsStackOverTheirSlot) {
    for (int i = 0; i < 3; ++i) strip->addStandbySprite(5, 10 + i, 1 + i);
    const auto& stack = strip->getStandbySprites().at(5);
    ASSERT_EQ(stack.size(), 3u);
    const float h = stack[0]->contentSize().height;
    const float x = ActionOrderNode::getSpritePosition(5).x + 15;
    EXPECT_EQ(stack[0]->position(), engine::Vec2(x, 46));
    // The portraits are drawn at scale 0.25, so a step of a quarter of the full height sets each
    // right on top of the one below.
    EXPECT_FLOAT_EQ(stack[1]->positionY(), 46 + h / 4);
    EXPECT_FLOAT_EQ(stack[2]->positionY(), 46 + h / 2);
    EXPECT_EQ(stack[0]->color(), EngineUtils::kGrayScale);
    EXPECT_FLOAT_EQ(stack[0]->scale(), 0.25f);

    // Slot 13 is refused without creating a key, while 12 is still accepted.
    strip->addStandbySprite(13, 1, 1);
    EXPECT_EQ(strip->getStandbySprites().count(13), 0u);
    strip->addStandbySprite(12, 1, 1);
    EXPECT_FLOAT_EQ(strip->getStandbySprites().at(12)[0]->positionX(), 15);

    // Kept as a pointer before the removal, because stack refers to the live vector and its
    // indexes shift.
    ActionOrderSprite* second = stack[1];
    strip->removeStandbySprite(5, 1);
    ASSERT_EQ(strip->getStandbySprites().at(5).size(), 2u);
    EXPECT_EQ(strip->getStandbySprites().at(5)[0], second);
    EXPECT_FLOAT_EQ(second->positionY(), 46 + h / 4) << "the others stay where they are";
    strip->removeStandbySprite(12, 1);
    // The key goes with its last portrait; no empty stack is left behind.
    EXPECT_EQ(strip->getStandbySprites().count(12), 0u);

    strip->resetData(order(2), {});
    EXPECT_TRUE(strip->getStandbySprites().empty());
}

}  // namespace
