/*
 * Checks how the Director changes scenes, counts frames, fits the design resolution and resets,
 * and when the release pool lets objects go. The scene tests use scenes that write their lifecycle
 * calls to a shared log, whose order is then compared. The first scene enters as soon as it is
 * run, while a later push, pop or replace is only a request until the next frame, so the tests
 * step a frame before they read the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/ReleasePool.h"
#include "engine/Scene.h"
#include "engine/Transition.h"
#include "support/EngineFixture.h"

using engine::Director;
using engine::Scene;

namespace {


class LoggedScene : public Scene {
public:
    // The log pointer is null until it is set here, and the lifecycle methods use it unchecked, so
    // these scenes must be made through this method.
    static LoggedScene* create(std::vector<std::string>* log, std::string id) {
        auto* s = engine::createObject<LoggedScene>();
        s->log_ = log;
        s->id_ = std::move(id);
        return s;
    }
    // Entering is logged after the base call and leaving before it, which fixes where an entry
    // lands if the base call logs something through another scene.
    void onEnter() override { Scene::onEnter(); log_->push_back(id_ + ":enter"); }
    void onEnterTransitionDidFinish() override { Scene::onEnterTransitionDidFinish(); log_->push_back(id_ + ":finish"); }
    void onExitTransitionDidStart() override { log_->push_back(id_ + ":exitStart"); Scene::onExitTransitionDidStart(); }
    void onExit() override { log_->push_back(id_ + ":exit"); Scene::onExit(); }
    void cleanup() override { log_->push_back(id_ + ":cleanup"); Scene::cleanup(); }

private:
    std::vector<std::string>* log_ = nullptr;
    std::string id_;
};

using Log = std::vector<std::string>;

// The log outlives the scenes: the fixture's teardown still cleans them up.
class DirectorTest : public support::EngineFixture {
protected:
    Log log;
};

}  // namespace

TEST_F(DirectorTest, PushCoversAndPopReentersTheCoveredScene) {
    auto& d = Director::shared();
    d.runWithScene(LoggedScene::create(&log, "A"));
    EXPECT_EQ(log, (Log{"A:enter", "A:finish"}));

    log.clear();
    d.pushScene(LoggedScene::create(&log, "B"));
    frames.step();
    // The covered scene exits but is not cleaned up, which is what lets the pop below enter it
    // again.
    EXPECT_EQ(log, (Log{"A:exitStart", "A:exit", "B:enter", "B:finish"}));
    EXPECT_NE(d.sceneBelowRunning(), nullptr);

    log.clear();
    d.popScene();
    frames.step();
    EXPECT_EQ(log, (Log{"B:exitStart", "B:exit", "B:cleanup", "A:enter", "A:finish"}));
    EXPECT_EQ(d.sceneCount(), 1u);
}

TEST_F(DirectorTest, ReplaceCleansUpTheOldSceneAndTheLastRequestWins) {
    auto& d = Director::shared();
    d.runWithScene(LoggedScene::create(&log, "A"));
    log.clear();
    d.replaceScene(LoggedScene::create(&log, "B"));
    d.replaceScene(LoggedScene::create(&log, "C"));
    frames.step();
    // B was still waiting when C took its place. It never entered, so it gets a cleanup but no
    // exit, and that comes before A starts to leave.
    EXPECT_EQ(log, (Log{"B:cleanup", "A:exitStart", "A:exit", "A:cleanup", "C:enter", "C:finish"}));
    EXPECT_EQ(d.sceneCount(), 1u);
}

TEST_F(DirectorTest, PopToRootCleansEveryCoveringScene) {
    auto& d = Director::shared();
    d.runWithScene(LoggedScene::create(&log, "A"));
    d.pushScene(LoggedScene::create(&log, "B"));
    // Each push gets a frame of its own, so that B really runs before C covers it.
    frames.step();
    d.pushScene(LoggedScene::create(&log, "C"));
    frames.step();
    log.clear();
    d.popToRootScene();
    frames.step();
    // B already exited when C covered it, so only its cleanup is left; C is still running and goes
    // through the full exit.
    EXPECT_EQ(log, (Log{"B:cleanup", "C:exitStart", "C:exit", "C:cleanup", "A:enter", "A:finish"}));
    EXPECT_EQ(d.sceneCount(), 1u);
}

TEST_F(DirectorTest, FadeTransitionEntersAfterItsDuration) {
    auto& d = Director::shared();
    d.runWithScene(LoggedScene::create(&log, "A"));
    log.clear();
    d.replaceScene(engine::FadeTransition::create(0.4f, LoggedScene::create(&log, "B")));
    frames.step();
    // During the fade both scenes are live: A has only begun to leave, and B has entered but not
    // finished entering.
    EXPECT_EQ(log, (Log{"A:exitStart", "B:enter"}));
    // Twelve steps make 0.4 seconds, so one step is a thirtieth of a second.
    frames.step(12);  // 0.4 s
    frames.step();    // the hand-over frame
    EXPECT_EQ(log, (Log{"A:exitStart", "B:enter", "A:exit", "B:finish", "A:cleanup"}));
    // The transition is not a LoggedScene, so a cast that succeeds shows that B itself now runs in
    // its place.
    EXPECT_EQ(dynamic_cast<LoggedScene*>(d.runningScene()) != nullptr, true);
}

TEST_F(DirectorTest, ReleasePoolFreesAnUnretainedNodeAtTheEndOfTheFrame) {
    struct Probe : engine::Node {
        bool* alive = nullptr;
        // Reports the destruction through a flag outside the object, so the test need not touch
        // freed memory. The pointer must be set before the object can die.
        ~Probe() override { *alive = false; }
    };
    bool alive = true;
    auto* probe = engine::createObject<Probe>();
    probe->alive = &alive;
    Director::shared().runWithScene(Scene::create());
    EXPECT_TRUE(alive);
    frames.step();
    EXPECT_FALSE(alive);

    bool kept = true;
    auto* retained = engine::createObject<Probe>();
    retained->alive = &kept;
    Director::shared().runningScene()->addChild(retained);
    frames.step();
    EXPECT_TRUE(kept);
    // The parent's reference is the one left; the pool's went at the end of the frame.
    EXPECT_EQ(retained->refCount(), 1);
    // The probe writes to a local variable when it dies, so the scene holding it must go before
    // this function returns.
    Director::reset();  // while `kept` still exists
    EXPECT_FALSE(kept);
}

// The shared pool goes when the process ends; whatever a run left in it must not outlive it.
TEST_F(DirectorTest, APoolThatGoesDropsTheReferencesItStillHolds) {
    struct Probe : engine::RefCounted {
        bool* alive = nullptr;
        ~Probe() override { *alive = false; }
    };
    bool dropped = true;
    bool kept = true;
    auto* held = new Probe;
    held->alive = &kept;
    {
        engine::ReleasePool pool;
        auto* unowned = new Probe;
        unowned->alive = &dropped;
        pool.add(unowned);
        // A new object starts with one reference, and the pool takes that over without adding its
        // own. The count is 2 here and falls back to 1 when the pool goes.
        held->retain();
        pool.add(held);
    }
    EXPECT_FALSE(dropped);
    EXPECT_TRUE(kept);
    EXPECT_EQ(held->refCount(), 1);
    held->release();
    EXPECT_FALSE(kept);
}

TEST_F(DirectorTest, FixedWidthPolicyFollowsTheFrameAspect) {
    auto& d = Director::shared();
    struct Case {
        float w, h, visibleH;
    };
    // The width stays 568 and the height follows the frame: 568 * 768 / 1024 = 426, and 568 * 640
    // / 960 = 378.67, which is expected as the whole number 379.
    for (const Case& c : {Case{1136, 640, 320}, Case{1024, 768, 426}, Case{960, 640, 379}}) {
        d.setFrameSize(c.w, c.h);
        d.setDesignResolution(568, 320, engine::ResolutionPolicy::FixedWidth);
        EXPECT_EQ(d.visibleSize(), engine::Size(568, c.visibleH)) << c.w << "x" << c.h;
    }
}

TEST_F(DirectorTest, StoppedAnimationRunsNoFrames) {
    auto& d = Director::shared();
    d.runWithScene(Scene::create());
    d.stopAnimation();
    frames.step(3);
    EXPECT_EQ(d.frameCount(), 0u);
    d.startAnimation();
    frames.step();
    EXPECT_EQ(d.frameCount(), 1u);
}

// A setting that reset forgets leaks from one test into the next; compare with what a fresh
// director showed rather than with the defaults written out again.
TEST_F(DirectorTest, ResetPutsBackEverySettingAFreshDirectorHad) {
    auto& d = Director::shared();
    // Reads the settings anew at each call, also after the reset, so the reference must stay valid
    // across it. A setting that is not listed here is not compared.
    auto settings = [&d] {
        return std::make_tuple(d.frameSize(), d.designResolution(), d.visibleSize(),
                               d.contentScaleFactor(), d.animationInterval(), d.displayStats(),
                               d.hasWindow(), d.isAnimating(), d.rasterizesFrames(),
                               d.endRequested(), d.frameCount(), d.elapsedTime());
    };
    const auto fresh = settings();
    d.runWithScene(Scene::create());
    frames.step(2);
    d.setFrameSize(1024, 768);
    d.setDesignResolution(480, 320, engine::ResolutionPolicy::ExactFit);
    d.setContentScaleFactor(1.0f);
    d.setAnimationInterval(1.0 / 60.0);
    d.setDisplayStats(true);
    d.setHasWindow(true);
    d.setRasterizingFrames(false);
    d.stopAnimation();
    d.end();
    // Without a visible change first, the comparison after the reset would pass even if reset did
    // nothing.
    ASSERT_NE(settings(), fresh);
    Director::reset();
    EXPECT_EQ(settings(), fresh);
}
