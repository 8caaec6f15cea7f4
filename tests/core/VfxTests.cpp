/*
 * Drives effect nodes frame by frame in a running scene and checks when they end, where they are
 * placed and what they do with their user data. The fixture writes one ten-frame effect to the
 * writable folder and starts the effect engine before each test. Nodes mostly come from play(),
 * which hooks their end callback to a counter shared by the whole test. The expected values are
 * worked out from the number of frames stepped.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/BishamonVfx.h"
#include "core/BishamonVfxEngine.h"
#include "core/BishamonVfxEx.h"
#include "core/Sound.h"
#include "core/SoundManager.h"
#include "engine/Director.h"
#include "engine/DrawList.h"
#include "engine/Scene.h"
#include "support/RunningSceneFixture.h"
#include "support/TempPaths.h"
#include "vfx/Effect.h"
#include "vfx/Kit.h"

namespace {

// Ten kit frames, one run; its user data fires a cue at the fifth update and stops it at the
// twentieth, and names a colour.
constexpr const char* kTen = R"({"version": 1, "frames": 10,
  "userData": [{"name": "seBattle_slash", "int": 5}, {"name": "seBattle_slash_stop", "int": 20},
               {"name": "seNowhere_x", "int": 3}, {"name": "red", "color": [1, 0, 0, 1]}],
  "emitters": [{"name": "spark", "rate": 1, "life": 4, "speed": 1}]})";

class VfxTest : public support::RunningSceneFixture {
protected:
    void SetUp() override {
        RunningSceneFixture::SetUp();
        // Effect names resolve to vfx/bmsln/<name>.bmb, so the file has to lie in that folder for
        // create("ten") to find it.
        paths.writeFile("writable/vfx/bmsln/ten.bmb", kTen);
        ASSERT_TRUE(BishamonVfxEngine::getInstance()->init(BishamonVfxEngine::kViewTypeOrtho));
    }
    BishamonVfxEx* play(int repeat) {
        auto* node = BishamonVfxEx::create("ten", false);
        EXPECT_NE(node, nullptr);
        node->_endCallback = [this](BishamonVfx*) { ++ends; };
        node->playVfx(repeat);
        scene->addChild(node);
        return node;
    }
    support::TempPaths paths;
    // Counts the ends of every node made through play(), so a test that looks at several nodes in
    // turn sets it back to 0.
    int ends = 0;
};

TEST_F(VfxTest, OnceTwiceAndLoopingCallTheirEndsTheRightNumberOfTimes) {
    struct Case {
        int repeat;
        int framesToEnd;  // 0: never
    };
    // Repeat 0 is one run of 10 frames; repeat 2 is that run and two more, 30 frames; -1 loops
    // without end.
    for (const Case& c : {Case{0, 10}, Case{2, 30}, Case{-1, 0}}) {
        ends = 0;
        BishamonVfxEx* node = play(c.repeat);
        // Auto-removal takes the node out of the scene when it ends, so this extra reference keeps
        // the pointer usable for the checks until release() below.
        node->retain();
        node->_autoRemove = true;
        if (c.framesToEnd > 0) {
            // Stopping one frame short catches an early end as well as a late one: for repeat 2,
            // no end after 29 frames and one at the 30th.
            frames.step(c.framesToEnd - 1);
            EXPECT_EQ(ends, 0) << c.repeat;
            frames.step();
            EXPECT_EQ(ends, 1) << c.repeat;
            EXPECT_EQ(node->state(), BishamonVfx::kStateStopping);
            EXPECT_EQ(node->parent(), nullptr);
        }
        // For the looping node this is ten more runs, still without an end; for the others it
        // shows that the end is not reported again.
        frames.step(100);
        EXPECT_EQ(ends, c.framesToEnd > 0 ? 1 : 0) << c.repeat;
        if (c.framesToEnd == 0) {
            EXPECT_EQ(node->state(), BishamonVfx::kStatePlaying);
            node->removeFromParent();
        }
        node->release();
    }
}

TEST_F(VfxTest, WithoutAutoRemoveTheEndedNodeStaysAndReportsOnce) {
    BishamonVfxEx* node = play(0);
    frames.step(40);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(node->parent(), scene);
    node->playVfx(0);  // a new play reports its own end
    frames.step(10);
    EXPECT_EQ(ends, 2);
}

TEST_F(VfxTest, PlaySpeedTwoAdvancesTwoKitFramesPerEngineFrame) {
    BishamonVfxEx* node = play(-1);
    node->setPlaySpeed(2.0f);
    // Three frames at speed 2 reach kit frame 6, the pause holds it there, and one frame after
    // resuming gives 8.
    frames.step(3);
    EXPECT_NEAR(node->animation()->frame(), 6.0f, 1e-3);
    node->pauseVfx();
    frames.step(3);
    EXPECT_NEAR(node->animation()->frame(), 6.0f, 1e-3);
    node->resumeVfx();
    frames.step();
    EXPECT_NEAR(node->animation()->frame(), 8.0f, 1e-3);
}

TEST_F(VfxTest, PositionSumsTheParentsUpToTheScreen) {
    auto* screen = engine::Layer::create();
    screen->setPosition(1000, 1000);  // the screen's own place is not added
    scene->addChild(screen, 0, 1);
    auto* layer = engine::Layer::create();
    layer->setPosition(30, 40);
    screen->addChild(layer);
    auto* node = BishamonVfxEx::create("ten", false);
    node->setPosition(5, 6);
    node->playVfx(-1);
    layer->addChild(node);
    frames.step();
    // 30 + 5 and 40 + 6: the layer's position and the node's own.
    EXPECT_EQ(node->animation()->position(), engine::Vec2(35, 46));
    scene->removeChild(screen);
    auto* loose = play(-1);
    loose->setPosition(7, 8);
    loose->_offset = engine::Vec2(0, 53);
    frames.step();
    // The offset is added to the node's position as well: 8 + 53 = 61.
    EXPECT_EQ(loose->animation()->position(), engine::Vec2(7, 61));
}

TEST_F(VfxTest, ScreenAdjustmentOnATallerFrame) {
    auto* wide = BishamonVfxEx::create("ten", true);
    EXPECT_EQ(wide->_offset, engine::Vec2(0, 0));
    // The offset is already set when create returns, so the frame size has to change before the
    // node is made.
    engine::Director::shared().setFrameSize(1024, 768);
    auto* tall = BishamonVfxEx::create("ten", true);
    EXPECT_NEAR(tall->_offset.y, 53.0f, 0.01f);
    EXPECT_EQ(BishamonVfxEx::create("ten", false)->_offset, engine::Vec2(0, 0));
    // The director is shared between tests, so the wide frame is put back.
    engine::Director::shared().setFrameSize(1136, 640);
}

TEST_F(VfxTest, MirrorScaleAndTiltReachTheKit) {
    BishamonVfxEx* node = play(-1);
    node->_mirror = true;
    node->setScale(4.0f);
    frames.step();
    EXPECT_FLOAT_EQ(node->animation()->rotationY(), BishamonVfx::kMirrorRadians);
    EXPECT_FLOAT_EQ(node->animation()->rotationX(), BishamonVfx::kTiltRadians);
    // The kit gets the node's scale halved and multiplied by 2.5, so 4 becomes 5.
    EXPECT_FLOAT_EQ(node->animation()->scaleX(), 4.0f / 2.0f * 2.5f);
    engine::DrawList list;
    node->visit(list, engine::Affine::identity());
    EXPECT_GT(list.size(), 0u);
}

TEST_F(VfxTest, UserDataSoundsFireAtTheirUpdatesInEveryRun) {
    BishamonVfxEx* node = play(-1);
    EXPECT_EQ(node->commands().at("seBattle_slash"), 5);
    EXPECT_EQ(node->colors().count("red"), 1u);
    EXPECT_EQ(node->colors().count(""), 1u);  // the node's own colour, kept first
    // The manager may not exist before a sound is played, so a null instance counts as nothing
    // played.
    auto played = [] {
        return SoundManager::_instance &&
               SoundManager::_instance->hasKind(SoundManager::kPlayTypeVfx);
    };
    // By now the entry for update 3, seNowhere_x, has passed without starting a sound of this
    // kind.
    frames.step(4);
    EXPECT_FALSE(played());
    frames.step();
    EXPECT_TRUE(played());
    node->setColor("red");
    EXPECT_EQ(node->animation()->color(), engine::Color4F(1, 0, 0, 1));
}

TEST_F(VfxTest, MissingOrUnsafeEffectNamesGiveNull) {
    EXPECT_EQ(BishamonVfxEx::create("none", false), nullptr);
    EXPECT_EQ(BishamonVfxEx::create("../../etc/passwd", false), nullptr);
    EXPECT_EQ(BishamonVfxEngine::effectPath("touch"), "vfx/bmsln/touch.bmb");
    EXPECT_EQ(BishamonVfxEngine::texturePath("t", true), "vfx/model/t.png");
    EXPECT_EQ(BishamonVfxEngine::texturePath("t", false), "vfx/texture/t.png");
    // The failed creates above must not leave a node counted by the engine.
    EXPECT_EQ(BishamonVfxEngine::getInstance()->liveVfxCount(), 0u);
}

}  // namespace
