#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/Director.h"
#include "engine/MainThread.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "support/EngineFixture.h"

using engine::Scheduler;

namespace {
class SchedulerTest : public support::EngineFixture {
protected:
    Scheduler scheduler;
    int targetA = 0, targetB = 0;
};
}  // namespace

TEST_F(SchedulerTest, UpdatesRunInPriorityOrder) {
    std::vector<std::string> order;
    scheduler.scheduleUpdate(&targetA, 5, false, [&](float) { order.push_back("a5"); });
    scheduler.scheduleUpdate(&targetB, -3, false, [&](float) { order.push_back("b-3"); });
    int c = 0;
    scheduler.scheduleUpdate(&c, 0, false, [&](float) { order.push_back("c0"); });
    scheduler.update(0.1f);
    EXPECT_EQ(order, (std::vector<std::string>{"b-3", "c0", "a5"}));
}

TEST_F(SchedulerTest, IntervalRepeatAndDelay) {
    std::vector<float> calls;
    scheduler.schedule([&](float dt) { calls.push_back(dt); }, &targetA, 0.5f, 2, 1.0f, false, "k");
    for (int i = 0; i < 60; ++i) scheduler.update(0.1f);
    // The first call after the delay, then two more at the interval, then none.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_FALSE(scheduler.isScheduled("k", &targetA));
}

TEST_F(SchedulerTest, OnceWithZeroDelayRunsAtTheNextPass) {
    int calls = 0;
    scheduler.scheduleOnce([&](float) { ++calls; }, &targetA, 0, false, "once");
    EXPECT_EQ(calls, 0);
    scheduler.update(1 / 30.f);
    scheduler.update(1 / 30.f);
    EXPECT_EQ(calls, 1);
}

TEST_F(SchedulerTest, SameKeyReplacesAndPausedTargetsWait) {
    int first = 0, second = 0;
    scheduler.schedule([&](float) { ++first; }, &targetA, 0, Scheduler::kForever, 0, false, "k");
    scheduler.schedule([&](float) { ++second; }, &targetA, 0, Scheduler::kForever, 0, false, "k");
    scheduler.pauseTarget(&targetA);
    scheduler.update(0.1f);
    EXPECT_EQ(second, 0);
    scheduler.resumeTarget(&targetA);
    scheduler.update(0.1f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(SchedulerTest, CallbacksMayUnscheduleThemselvesAndSchedule) {
    int selfCalls = 0, laterCalls = 0;
    scheduler.schedule(
        [&](float) {
            ++selfCalls;
            scheduler.unschedule("self", &targetA);
            scheduler.schedule([&](float) { ++laterCalls; }, &targetB, 0, Scheduler::kForever, 0, false, "later");
        },
        &targetA, 0, Scheduler::kForever, 0, false, "self");
    scheduler.update(0.1f);
    EXPECT_EQ(selfCalls, 1);
    EXPECT_EQ(laterCalls, 0);  // added during the pass: runs from the next one
    scheduler.update(0.1f);
    EXPECT_EQ(selfCalls, 1);
    EXPECT_EQ(laterCalls, 1);
}

TEST_F(SchedulerTest, WorkPostedFromAnotherThreadRunsOnTheNextFrameOnTheMainThread) {
    auto main = std::this_thread::get_id();
    std::thread::id ranOn;
    bool ran = false;
    std::thread worker([&] { engine::postToMainThread([&] { ran = true; ranOn = std::this_thread::get_id(); }); });
    worker.join();
    EXPECT_FALSE(ran);
    frames.step();
    EXPECT_TRUE(ran);
    EXPECT_EQ(ranOn, main);
}

// A worker's post that lands while the frame's updates run belongs to the next frame, however
// fast it came; the main thread's own posts, before the pass or during it, run at its end.
TEST_F(SchedulerTest, WorkPostedDuringAPassRunsThenOnlyWhenTheMainThreadPostedIt) {
    std::vector<std::string> ran;
    int frame = 0;
    scheduler.scheduleUpdate(&targetA, 0, false, [&](float) {
        if (frame != 1) return;
        // Joined before the update returns: the worker's post is certainly made during the pass.
        std::thread worker([&] { engine::postToMainThread([&] { ran.push_back("worker during"); }); });
        worker.join();
        engine::postToMainThread([&] { ran.push_back("main during"); });
    });
    std::thread before([&] { engine::postToMainThread([&] { ran.push_back("worker before"); }); });
    before.join();
    engine::postToMainThread([&] { ran.push_back("main before"); });

    frame = 1;
    scheduler.update(0.1f);
    EXPECT_EQ(ran, (std::vector<std::string>{"worker before", "main before", "main during"}));
    EXPECT_EQ(engine::MainThreadQueue::shared().pendingCount(), 1u) << "the worker's late post waits";

    frame = 2;
    scheduler.update(0.1f);
    EXPECT_EQ(ran, (std::vector<std::string>{"worker before", "main before", "main during", "worker during"}));
}

// Work the queue's own work posts waits for the next pass, whoever posts it: a chain of posts
// moves one frame a step.
TEST_F(SchedulerTest, WorkPostedByQueuedWorkWaitsForTheNextPass) {
    int steps = 0;
    std::function<void()> next = [&] {
        ++steps;
        if (steps < 3) engine::postToMainThread(next);
    };
    engine::postToMainThread(next);
    for (int expected = 1; expected <= 3; ++expected) {
        scheduler.update(0.1f);
        EXPECT_EQ(steps, expected);
    }
}

TEST_F(SchedulerTest, NodeSchedulesWaitUntilTheNodeRuns) {
    engine::Handle<engine::Scene> scene(engine::Scene::create());  // kept across the first frame
    auto* node = engine::Node::create();
    int calls = 0;
    node->schedule([&](float) { ++calls; }, 0, "tick");
    scene->addChild(node);
    frames.step();
    EXPECT_EQ(calls, 0);  // the scene is not running yet
    engine::Director::shared().runWithScene(scene.get());
    frames.step(2);
    EXPECT_EQ(calls, 2);
    node->pause();
    frames.step();
    EXPECT_EQ(calls, 2);
    node->resume();
    node->cleanup();
    frames.step();
    EXPECT_EQ(calls, 2);
}
