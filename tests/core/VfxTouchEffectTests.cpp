/*
 * Sends injected touches to a touch effect in a running scene and checks which of its effect nodes
 * play, and where. The effect keeps two pools, bursts for taps and sparks for held or dragged
 * fingers, and the tests look at both through playing(), which filters a pool by state. Sparks of
 * a held finger appear as frames pass, while those of a drag come with the moves, so each test
 * mixes touches and frame steps in a set order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "core/BishamonVfxEngine.h"
#include "core/BishamonVfxEx.h"
#include "core/SceneBase.h"
#include "core/SwitchScene.h"
#include "core/TouchEffect.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/TouchListener.h"
#include "support/RunningSceneFixture.h"
#include "support/TempPaths.h"
#include "support/TouchInjector.h"
#include "ui/EngineUtils.h"
#include "vfx/Effect.h"

namespace {

class TouchEffectTest : public support::RunningSceneFixture {
protected:
    void SetUp() override {
        RunningSceneFixture::SetUp();
        // The touch effect is made of effect nodes, so the effect engine is started before it is
        // created.
        ASSERT_TRUE(BishamonVfxEngine::getInstance()->init(BishamonVfxEngine::kViewTypeOrtho));
        effect = TouchEffect::create();
        ASSERT_NE(effect, nullptr);
        scene->addChild(effect);
        frames.step();
    }
    // Skips null slots and keeps the order of the pool, which lets the drag test read the sparks
    // from first to last.
    static std::vector<BishamonVfxEx*> playing(const std::vector<BishamonVfxEx*>& effects) {
        std::vector<BishamonVfxEx*> out;
        for (auto* e : effects)
            if (e && e->state() == BishamonVfx::kStatePlaying) out.push_back(e);
        return out;
    }
    support::TempPaths paths;
    support::TouchInjector touches;
    TouchEffect* effect = nullptr;
};

TEST_F(TouchEffectTest, MadeOfFiveBurstsAndThirtySparks) {
    EXPECT_EQ(effect->tag(), TouchEffect::kTag);
    ASSERT_EQ(effect->tapEffects().size(), 5u);
    ASSERT_EQ(effect->dragEffects().size(), 30u);
    ASSERT_NE(effect->tapEffects()[0], nullptr);
    EXPECT_FLOAT_EQ(effect->tapEffects()[0]->scale(), 4.0f);
    EXPECT_FLOAT_EQ(effect->dragEffects()[0]->scale(), 2.0f);
}

TEST_F(TouchEffectTest, ATapBurstsAtTheFinger) {
    touches.tap(100, 120);
    auto bursts = playing(effect->tapEffects());
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(bursts[0]->position(), engine::Vec2(100, 120));
    EXPECT_TRUE(playing(effect->dragEffects()).empty());
    // The bursts are used in turn.
    for (int i = 0; i < 5; ++i) touches.tap(10.0f * i, 10);
    // The first tap took slot 0, so these five take slots 1 to 4 and then 0 again, the last at x =
    // 10 * 4 = 40.
    EXPECT_EQ(effect->tapEffects()[0]->position(), engine::Vec2(40, 10));
}

TEST_F(TouchEffectTest, HoldingStillDrawsAWideningSpiral) {
    touches.press(200, 160);
    frames.step(10);
    auto sparks = playing(effect->dragEffects());
    ASSERT_EQ(sparks.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        engine::Vec2 d = effect->dragEffects()[i]->position() - engine::Vec2(200, 160);
        // One spark a frame, each 5 further out: slot 0 lies at distance 1 and slot 9 at 46.
        EXPECT_NEAR(std::hypot(d.x, d.y), 1.0f + 5.0f * i, 1e-3) << i;
    }
    frames.step(20);
    engine::Vec2 d = effect->dragEffects()[29]->position() - engine::Vec2(200, 160);
    // Growing on at 5 a spark would put slot 29 at 146, but the distance stops at 50.
    EXPECT_NEAR(std::hypot(d.x, d.y), 50.0f, 1e-3);
    touches.release();
    EXPECT_EQ(effect->holdCounter(), 0);
}

// Sparks follow the finger along a drag, on every other move, and no burst comes at release.
TEST_F(TouchEffectTest, SparksFollowADrag) {
    touches.press(100, 100);
    const int moves = 12;
    for (int i = 1; i <= moves; ++i) touches.move(100.0f + 20.0f * i, 100);
    touches.release();
    EXPECT_TRUE(playing(effect->tapEffects()).empty());
    auto sparks = playing(effect->dragEffects());
    // The first move ends the spiral with one spark near the start; the rest alternate.
    ASSERT_GE(sparks.size(), static_cast<size_t>(moves / 2));
    // Twelve moves give six sparks from the alternation, or seven with the one that ends the
    // spiral.
    ASSERT_LE(sparks.size(), static_cast<size_t>(moves / 2 + 1));
    float lastX = 0;
    // The spark at index 0 may belong to the spiral and lie off the line of the drag, so it is not
    // checked.
    for (size_t i = 1; i < sparks.size(); ++i) {
        engine::Vec2 p = sparks[i]->position();
        EXPECT_FLOAT_EQ(p.y, 100);
        EXPECT_GT(p.x, lastX);
        lastX = p.x;
    }
    // The last spark may come at move 11 or 12, so x is at least 100 + 20 * 11 = 320, while the
    // finger stops at 340.
    EXPECT_GE(lastX, 100.0f + 20.0f * (moves - 1));
    frames.step();
    EXPECT_TRUE(playing(effect->tapEffects()).empty());
}

// A finger held through a screen change stops drawing its spiral once the change starts (the
// switch scene is built) and once the new screen enters.
TEST_F(TouchEffectTest, AScreenChangeStopsTheSpiralOfAHeldFinger) {
    // The screen change is not given the effect directly; it is made known through this static
    // pointer.
    EngineUtils::_touchEffect = effect;
    // Clears the pointer on every way out of the test, including the early return of a failed
    // ASSERT, so that it does not outlast the effect.
    struct Forget {
        ~Forget() { EngineUtils::_touchEffect = nullptr; }
    } forget;
    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"the switch scene is built", [] { ASSERT_NE(SwitchScene::createScene(engine::Scene::create()), nullptr); }},
        {"a screen enters", [this] { scene->addChild(engine::createObject<SceneBase>()); }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        touches.press(200, 160);
        frames.step(3);
        ASSERT_GT(effect->holdCounter(), 0) << "the spiral runs";
        c.change();
        EXPECT_EQ(effect->holdCounter(), 0);
        // Sparks already playing may finish after the change, so they are noted here and only new
        // ones count as a failure.
        const std::vector<BishamonVfxEx*> before = playing(effect->dragEffects());
        frames.step(3);
        for (BishamonVfxEx* spark : playing(effect->dragEffects())) {
            EXPECT_NE(std::find(before.begin(), before.end(), spark), before.end()) << "no further sparks";
        }
        touches.release();
        // Gives the remaining sparks time to run out before the next change is tried.
        frames.step(30);
    }
}

TEST_F(TouchEffectTest, DisabledItShowsNothingAndTouchesStillReachTheScreen) {
    int screenTouches = 0;
    auto* listener = engine::TouchListener::create();
    listener->setSwallowsTouches(true);
    // Returning true claims the touch, and the count shows whether touches get past the effect to
    // the scene.
    listener->setBeganHandler([&](engine::Touch*, engine::Event*) { ++screenTouches; return true; });
    engine::Director::shared().eventDispatcher().addNodeListener(listener, scene);
    touches.tap(50, 50);
    EXPECT_EQ(screenTouches, 1);
    effect->setEnabled(false);
    touches.press(60, 60);
    // Three frames of holding would start a spiral if the effect were still enabled.
    frames.step(3);
    touches.release();
    EXPECT_EQ(screenTouches, 2);
    EXPECT_EQ(playing(effect->tapEffects()).size(), 1u);  // only the first tap's
    EXPECT_TRUE(playing(effect->dragEffects()).empty());
}

}  // namespace
