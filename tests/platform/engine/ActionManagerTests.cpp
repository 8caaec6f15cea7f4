// How running actions behave inside the frame loop: timing, lifetime, pausing, tags, and changes
// made by the actions' own callbacks while the manager steps them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/Invoke.h"
#include "engine/Log.h"
#include "engine/LoopForever.h"
#include "engine/Move.h"
#include "engine/Node.h"
#include "engine/ReleasePool.h"
#include "engine/RemoveFromParent.h"
#include "engine/Scene.h"
#include "engine/Series.h"
#include "engine/Visibility.h"
#include "engine/Wait.h"
#include "support/RunningSceneFixture.h"

using engine::Action;
using engine::Invoke;
using engine::LoopForever;
using engine::Move;
using engine::Node;
using engine::Series;
using engine::Vec2;
using engine::Wait;

namespace {

// Most lengths below are whole numbers of these frames: 1 s is 30 frames and 0.1 s is 3. A move by
// 30 in 1 s therefore advances 1 per frame, which makes the expected positions easy to count.
constexpr float kFrame = 1.0f / 30;

// A node that reports its destruction.
class Watched : public Node {
public:
    // The flag is borrowed, not owned, and is written from the destructor, so it must outlive the
    // node. Tests declare it before creating the node.
    static Watched* create(bool* destroyed) {
        auto* node = engine::createObject<Watched>();
        node->destroyed_ = destroyed;
        return node;
    }
    ~Watched() override {
        if (destroyed_) *destroyed_ = true;
    }

private:
    bool* destroyed_ = nullptr;
};

// Nodes from child() belong to the running scene, so their actions advance at once. Steps go
// through the Director rather than the manager, so that actions and node updates run together as
// in a real frame.
class ActionManagerTest : public support::RunningSceneFixture {
protected:
    Node* child() {
        Node* node = Node::create();
        scene->addChild(node);
        return node;
    }
    static void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine::Director::shared().step(kFrame);
    }
    static engine::ActionManager& manager() { return engine::Director::shared().actionManager(); }

};

}  // namespace

TEST_F(ActionManagerTest, CallAfterHalfSecondMoveRunsOnTheFrameTheMoveCompletes) {
    Node* node = child();
    int calledOn = 0, frame = 0;
    Vec2 positionAtCall;
    node->runAction(Series::create({Move::to(0.5f, {100, 0}), Invoke::create([&] {
                                        calledOn = frame;
                                        positionAtCall = node->position();
                                    })}));
    // The callback reads the loop variable by reference, which is how calledOn learns the frame.
    // The loop leaves it at 15, the right number for the single step that follows.
    for (frame = 1; frame <= 14; ++frame) step();
    EXPECT_EQ(calledOn, 0);
    EXPECT_LT(node->position().x, 100);
    step();  // frame 15: 15 x 1/30 s is the full 0.5 s, float sums notwithstanding
    EXPECT_EQ(calledOn, 15);
    EXPECT_EQ(positionAtCall, Vec2(100, 0));
    EXPECT_EQ(node->runningActionCount(), 0u);
}

TEST_F(ActionManagerTest, TimeAccumulatesWithoutDriftForManyFrameRates) {
    // Whatever the frame time, an action of n frames' length ends on frame n, not n + 1.
    for (float dt : {1.0f / 30, 1.0f / 60, 1.0f / 24, 0.1f, 1.0f / 7}) {
        // Adding dt up in floats can land a hair below dt times the frame count. A plain
        // comparison would then need one frame more, which these pairs of frame time and count
        // would reveal.
        for (int frames : {1, 3, 15, 30, 90}) {
            Node* node = child();
            node->runAction(Wait::create(dt * static_cast<float>(frames)));
            int ran = 0;
            // The extra five frames bound the loop, so an action that does not end fails the check
            // below instead of hanging the test.
            while (node->runningActionCount() > 0 && ran < frames + 5) {
                engine::Director::shared().step(dt);
                ++ran;
            }
            EXPECT_EQ(ran, frames) << "dt " << dt << " frames " << frames;
            node->removeFromParent();
        }
    }
}

TEST_F(ActionManagerTest, ZeroDurationActionsCompleteInTheFrameTheyStart) {
    Node* node = child();
    std::vector<std::string> log;
    node->runAction(Series::create({Invoke::create([&] { log.push_back("a"); }), engine::Visibility::hide(),
                                    Wait::create(0), Move::to(0, {5, 5}),
                                    Invoke::create([&] { log.push_back("b"); })}));
    // Started second, so it adds its (1, 1) to the (5, 5) the series has already set. Run the
    // other way round, the move to (5, 5) would overwrite it and the result would not be (6, 6).
    node->runAction(Move::by(0, {1, 1}));
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->position(), Vec2(6, 6));
    EXPECT_EQ(node->runningActionCount(), 0u);
}

TEST_F(ActionManagerTest, ActionsRunBeforeNodeUpdatesInTheSameFrame) {
    struct Reader : Node {
        std::vector<float> seen;
        void update(float) override { seen.push_back(position().x); }
    };
    auto* node = engine::createObject<Reader>();
    scene->addChild(node);
    node->scheduleUpdate();
    node->runAction(Move::by(1, {30, 0}));
    step(2);
    ASSERT_EQ(node->seen.size(), 2u);
    // Had the update come before the actions, it would have seen 0 and then 1.
    EXPECT_FLOAT_EQ(node->seen[0], 1);
    EXPECT_FLOAT_EQ(node->seen[1], 2);
}

TEST_F(ActionManagerTest, ActionsKeepRunningOnHiddenNodes) {
    Node* parent = child();
    Node* node = Node::create();
    parent->addChild(node);
    parent->setVisible(false);
    node->setVisible(false);
    // Three frames cover the whole move, so arriving at 30 shows that no frame was skipped, though
    // both the node and its parent are invisible.
    node->runAction(Move::by(0.1f, {30, 0}));
    step(3);
    EXPECT_EQ(node->position(), Vec2(30, 0));
}

TEST_F(ActionManagerTest, NodeRemovingItselfFromItsCallbackStaysAliveUntilTheStepIsOver) {
    bool destroyed = false;
    Watched* node = Watched::create(&destroyed);
    scene->addChild(node);
    engine::ReleasePool::shared().drain();  // the scene and the manager are its only owners
    bool aliveAfterRemoval = false;
    bool later = false;
    // The move lasts one frame, so the callback runs in that same step. Removal drops the scene's
    // reference and stops the series, and reading the position afterwards is valid only because
    // the node is kept alive until the step ends. The second callback must not run, since its
    // series was stopped.
    node->runAction(Series::create({Move::by(kFrame, {3, 0}), Invoke::create([&] {
                                        node->removeFromParent();  // cleanup stops this very series
                                        aliveAfterRemoval = !destroyed && node->position().x == 3;
                                    }),
                                    Invoke::create([&] { later = true; })}));
    step();
    EXPECT_TRUE(aliveAfterRemoval);
    EXPECT_FALSE(later);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(scene->childCount(), 0u);
}

TEST_F(ActionManagerTest, ActionsAloneKeepANodeAliveUntilTheyAreDone) {
    bool destroyed = false;
    Watched* node = Watched::create(&destroyed);
    node->runAction(Move::by(0.1f, {30, 0}));  // outside the tree: held paused
    // A node outside the tree is not resumed by entering it, so the test resumes it by hand. After
    // the drain the manager is its sole owner.
    node->resume();
    engine::ReleasePool::shared().drain();
    step(2);
    EXPECT_FALSE(destroyed);
    // Two of three frames give 30 x 2 / 3 = 20. The third ends the move and frees the node, so
    // from then on only the flag may be read.
    EXPECT_FLOAT_EQ(node->position().x, 20);
    step();
    EXPECT_TRUE(destroyed);
}

TEST_F(ActionManagerTest, NodeRemovingItselfWithCleanupEndsItsSeriesAndIsFreed) {
    bool destroyed = false;
    Watched* node = Watched::create(&destroyed);
    scene->addChild(node);
    bool after = false;
    // The wait fills three frames, so the parent is still the scene after two. In the third the
    // removal cleans up the node, which stops the series around it before its last callback can
    // run.
    node->runAction(Series::create({Wait::create(0.1f), engine::RemoveFromParent::create(),
                                    Invoke::create([&] { after = true; })}));
    step(2);
    EXPECT_EQ(node->parent(), scene);
    step();
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(after);
    EXPECT_EQ(scene->childCount(), 0u);
}

TEST_F(ActionManagerTest, NodeMovedBetweenParentsWithoutCleanupKeepsItsActions) {
    Node* first = child();
    Node* second = child();
    Node* node = Node::create();
    first->addChild(node);
    bool done = false;
    node->runAction(Series::create({Move::by(0.1f, {30, 0}), Invoke::create([&] { done = true; })}));
    step();
    // This reference covers the stretch without a parent; the second parent takes its own before
    // release() gives this one back.
    node->retain();
    node->removeFromParent(false);  // out of the tree its actions wait
    step(5);
    EXPECT_FLOAT_EQ(node->position().x, 10);
    second->addChild(node);
    node->release();
    // One frame of the move ran before the removal and the five outside did not count, so two more
    // complete it and reach the callback.
    step(2);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(node->position().x, 30);
}

TEST_F(ActionManagerTest, StoppingAllActionsTouchesOnlyTheNodesOwn) {
    Node* parent = child();
    Node* kid = Node::create();
    parent->addChild(kid);
    Node* other = child();
    parent->runAction(Move::by(1, {30, 0}));
    kid->runAction(Move::by(1, {30, 0}));
    other->runAction(Move::by(1, {30, 0}));
    step();
    // Stopping is not passed down the tree: the parent stays at 1, while its child and the
    // unrelated node move on to 2.
    parent->stopAllActions();
    step();
    EXPECT_EQ(parent->runningActionCount(), 0u);
    EXPECT_FLOAT_EQ(parent->position().x, 1);
    EXPECT_FLOAT_EQ(kid->position().x, 2);
    EXPECT_FLOAT_EQ(other->position().x, 2);
}

TEST_F(ActionManagerTest, SeriesHandsTheRestOfAFrameToTheNextAction) {
    Node* node = child();
    node->runAction(Series::create({Move::by(0.1f, {30, 0}), Move::by(0.1f, {0, 30})}));
    // At 0.04 s a frame, the first move ends 0.02 s into frame 3; the second gets those 0.02 s.
    for (int i = 0; i < 3; ++i) engine::Director::shared().step(0.04f);
    EXPECT_TRUE(node->position().nearlyEquals({30, 6}));
    // The second move is now 0.06 s into its 0.1 s, so y is 30 x 0.6 = 18.
    engine::Director::shared().step(0.04f);
    EXPECT_TRUE(node->position().nearlyEquals({30, 18}));
}

TEST_F(ActionManagerTest, LoopForeverWithASeriesInside) {
    Node* node = child();
    int rounds = 0;
    node->runAction(LoopForever::create(Series::create({Move::by(0.1f, {10, 0}), Invoke::create([&] { ++rounds; })})));
    // Thirty frames are 1 s, ten rounds of 0.1 s. Each round moves by 10 from where the last
    // ended, so small float errors add up and the position is compared with a tolerance.
    step(30);
    EXPECT_EQ(rounds, 10);
    EXPECT_TRUE(node->position().nearlyEquals({100, 0}, 1e-3f));
    EXPECT_EQ(node->runningActionCount(), 1u);

    // Rounds that end part-way through a frame pass the rest on: 25 frames of 0.04 s are 10 rounds.
    Node* other = child();
    int otherRounds = 0;
    other->runAction(LoopForever::create(Series::create({Move::by(0.1f, {10, 0}), Invoke::create([&] { ++otherRounds; })})));
    // If the time left over at the end of a round were lost, every round would take three whole
    // frames and 25 frames would hold only 8 of them.
    for (int i = 0; i < 25; ++i) engine::Director::shared().step(0.04f);
    EXPECT_EQ(otherRounds, 10);
    EXPECT_TRUE(other->position().nearlyEquals({100, 0}, 1e-3f));
}

TEST_F(ActionManagerTest, CallbackStoppingItsOwnActionEndsIt) {
    Node* node = child();
    bool after = false;
    Action* series = nullptr;
    // The pointer is captured by reference because runAction() returns it after the callback has
    // been built. It is set by the time the first step calls the callback.
    series = node->runAction(Series::create({Invoke::create([&] { node->stopAction(series); }),
                                             Invoke::create([&] { after = true; }), Move::by(1, {10, 0})}));
    step(3);
    EXPECT_FALSE(after);
    EXPECT_EQ(node->runningActionCount(), 0u);
    EXPECT_EQ(node->position(), Vec2(0, 0));

    // Stopping everything of the node from inside a loop ends the loop as well.
    int rounds = 0;
    node->runAction(LoopForever::create(Series::create({Wait::create(0.1f), Invoke::create([&] {
                                                            // The second round ends at 0.2 s, in frame 6. The
                                                            // other 24 frames would add eight more rounds if the
                                                            // loop survived the stop.
                                                            if (++rounds == 2) node->stopAllActions();
                                                        })})));
    step(30);
    EXPECT_EQ(rounds, 2);
    EXPECT_EQ(node->runningActionCount(), 0u);
}

TEST_F(ActionManagerTest, CallbackStoppingOtherActionsSkipsNoneOfTheRest) {
    Node* a = child();
    Node* b = child();
    Node* c = child();
    // a's first action stops a's second one and b's only one; a's third and c's still step.
    Action* second = nullptr;
    a->runAction(Invoke::create([&] {
        a->stopAction(second);
        b->stopAllActions();
    }));
    // Assigned after the callback that uses it was made, which works because the capture is by
    // reference and nothing runs before step().
    second = a->runAction(Move::by(1, {0, 30}));
    a->runAction(Move::by(1, {30, 0}));
    b->runAction(Move::by(1, {30, 0}));
    c->runAction(Move::by(1, {30, 0}));
    step();
    // The sideways move gave x = 1. A y of 1 would mean that the stopped action had still been
    // stepped.
    EXPECT_EQ(a->position(), Vec2(1, 0));
    EXPECT_EQ(b->position(), Vec2(0, 0));
    EXPECT_FLOAT_EQ(c->position().x, 1);
    // The callback action is done and the second was stopped, which leaves the sideways move
    // alone.
    EXPECT_EQ(a->runningActionCount(), 1u);
    EXPECT_EQ(b->runningActionCount(), 0u);
}

TEST_F(ActionManagerTest, ActionsRunFromCallbacksStartInTheNextFrame) {
    Node* a = child();
    Node* b = child();
    int frame = 0;
    std::vector<std::string> log;
    a->runAction(Invoke::create([&] {
        log.push_back("first@" + std::to_string(frame));
        // On itself, on a node stepped later and on a node with no actions yet.
        a->runAction(Invoke::create([&] { log.push_back("a@" + std::to_string(frame)); }));
        b->runAction(Invoke::create([&] { log.push_back("b@" + std::to_string(frame)); }));
        Node* fresh = child();
        fresh->runAction(Invoke::create([&] { log.push_back("fresh@" + std::to_string(frame)); }));
    }));
    // This gives b a turn after a in the same frame. The action added to b must still wait for
    // frame 2, or the log would show it in frame 1.
    b->runAction(Move::by(1, {30, 0}));
    for (frame = 1; frame <= 3; ++frame) step();
    EXPECT_EQ(log, (std::vector<std::string>{"first@1", "a@2", "b@2", "fresh@2"}));
    // The move b already had is not disturbed by the addition: three frames, three units.
    EXPECT_FLOAT_EQ(b->position().x, 3);
}

TEST_F(ActionManagerTest, CallbackReplacingAllActionsOfItsNode) {
    Node* node = child();
    node->runAction(Move::by(1, {30, 0}));
    node->runAction(Series::create({Wait::create(kFrame), Invoke::create([&] {
                                        // Stopping comes before the new move starts; in the other
                                        // order the new move would be stopped as well. The first
                                        // move had its turn earlier in this frame, hence x = 1,
                                        // and the new one fills the next frame, hence y = 5.
                                        node->stopAllActions();
                                        node->runAction(Move::by(kFrame, {0, 5}));
                                    })}));
    step(3);
    EXPECT_FLOAT_EQ(node->position().x, 1);
    EXPECT_FLOAT_EQ(node->position().y, 5);
    EXPECT_EQ(node->runningActionCount(), 0u);
}

TEST_F(ActionManagerTest, PausedTargetsDoNotAdvance) {
    Node* node = child();
    node->runAction(Move::by(1, {30, 0}));
    step();
    node->pause();
    // Time spent paused is not made up: after the resume the node goes from 1 to 2, not to 7.
    step(5);
    EXPECT_FLOAT_EQ(node->position().x, 1);
    node->resume();
    step();
    EXPECT_FLOAT_EQ(node->position().x, 2);

    // A node outside the running tree holds its actions until it enters.
    Node* outside = Node::create();
    outside->runAction(Move::by(1, {30, 0}));
    step(3);
    EXPECT_EQ(outside->position(), Vec2(0, 0));
    scene->addChild(outside);
    step();
    EXPECT_FLOAT_EQ(outside->position().x, 1);
    // Leaving the tree without cleanup pauses them again.
    outside->removeFromParent(false);
    step(3);
    EXPECT_FLOAT_EQ(outside->position().x, 1);
    // Pausing only holds the action; it stays with the node and still counts as running.
    EXPECT_EQ(outside->runningActionCount(), 1u);
}

TEST_F(ActionManagerTest, TagsFindAndStopActions) {
    Node* node = child();
    // Makes a fresh action for each call, since one that is already running cannot be run a second
    // time.
    auto tagged = [&](int tag) {
        Action* action = Move::by(1, {1, 0});
        action->setTag(tag);
        return node->runAction(action);
    };
    Action* first7 = tagged(7);
    tagged(7);
    tagged(8);
    tagged(9);
    // Two actions carry tag 7, and the search returns the one added first.
    EXPECT_EQ(node->actionByTag(7), first7);
    EXPECT_EQ(node->actionByTag(5), nullptr);
    EXPECT_EQ(node->runningActionCount(), 4u);
    node->stopActionByTag(7);  // the first of them
    EXPECT_EQ(node->runningActionCount(), 3u);
    EXPECT_NE(node->actionByTag(7), nullptr);
    tagged(8);
    // Both actions with tag 8 go at once: four were running after the one just added, and the
    // remaining two carry 7 and 9.
    node->stopAllActionsByTag(8);
    EXPECT_EQ(node->runningActionCount(), 2u);
    EXPECT_EQ(node->actionByTag(8), nullptr);
    node->stopActionByTag(42);  // nothing of that tag: nothing happens
    EXPECT_EQ(node->runningActionCount(), 2u);
}

TEST_F(ActionManagerTest, ManagerHoldsTargetsAndActionsOnlyWhileRunning) {
    Node* node = child();
    Action* move = Move::by(0.1f, {1, 0});
    // The handle keeps the action alive after the manager lets go, so its count and target can
    // still be read below.
    engine::Handle<Action> keep(move);
    node->runAction(move);
    EXPECT_EQ(node->refCount(), 3);  // the pool, the scene, the manager
    engine::ReleasePool::shared().drain();
    EXPECT_EQ(node->refCount(), 2);
    EXPECT_EQ(move->refCount(), 2);  // the handle and the manager
    step(3);
    EXPECT_EQ(node->refCount(), 1);
    EXPECT_EQ(move->refCount(), 1);
    EXPECT_EQ(move->target(), nullptr);  // stopped when done
    EXPECT_EQ(manager().targetCount(), 0u);

    // Running an action that already runs leaves it as it is.
    std::vector<std::string> warnings;
    engine::Log::setSink([&](engine::LogLevel, const std::string& area, const std::string&) { warnings.push_back(area); });
    Action* loop = node->runAction(LoopForever::create(Wait::create(1)));
    // The loop belongs to the first node, so running it on a new one is refused with a warning in
    // the "actions" area, and its target stays the same.
    child()->runAction(loop);
    // The sink refers to a local list, so it is taken out before that list goes away.
    engine::Log::setSink({});
    EXPECT_EQ(node->runningActionCount(), 1u);
    EXPECT_EQ(loop->target(), node);
    EXPECT_EQ(warnings, std::vector<std::string>{"actions"});
}

TEST_F(ActionManagerTest, RemovingEverythingReleasesTargetsAndStopsActions) {
    bool destroyed = false;
    Watched* node = Watched::create(&destroyed);
    engine::Handle<Action> move(Move::by(1, {1, 0}));
    // The node is outside the tree and its action is paused, yet the manager holds a reference all
    // the same. That is why it survives the drain below and goes only with removeAll().
    node->runAction(move.get());
    engine::ReleasePool::shared().drain();
    EXPECT_FALSE(destroyed);
    manager().removeAll();
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(move->target(), nullptr);
}
