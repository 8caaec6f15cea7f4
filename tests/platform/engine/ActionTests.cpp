// What each action does to its node over time, its copies and reverses, and the composites
// that combine them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Eased.h"
#include "engine/Fade.h"
#include "engine/Flicker.h"
#include "engine/Invoke.h"
#include "engine/Jump.h"
#include "engine/Loop.h"
#include "engine/LoopForever.h"
#include "engine/Move.h"
#include "engine/Node.h"
#include "engine/OnTarget.h"
#include "engine/Parallel.h"
#include "engine/Progress.h"
#include "engine/ProgressTarget.h"
#include "engine/Rotate.h"
#include "engine/Scale.h"
#include "engine/Scene.h"
#include "engine/Series.h"
#include "engine/Tint.h"
#include "engine/TweenReceiver.h"
#include "engine/ValueTween.h"
#include "engine/Visibility.h"
#include "engine/Wait.h"
#include "support/RunningSceneFixture.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 30;

class ActionTest : public support::RunningSceneFixture {
protected:
    void SetUp() override {
        RunningSceneFixture::SetUp();
        node = child();
    }
    Node* child() {
        Node* n = Node::create();
        scene->addChild(n);
        return n;
    }
    static void step(int frames = 1, float dt = kFrame) {
        for (int i = 0; i < frames; ++i) Director::shared().step(dt);
    }
    // Starts `action` on `target` by hand and applies progress t.
    static void apply(TimedAction* action, Node* target, float t) {
        Handle<TimedAction> keep(action);
        action->startWithTarget(target);
        action->update(t);
        action->stop();
    }

    Node* node = nullptr;
};

// A bar the progress actions can drive.
class Bar : public Node, public ProgressTarget {
public:
    float percentage() const override { return percent; }
    void setPercentage(float p) override { percent = p; }
    float percent = 0;
};

// A node receiving value tweens.
class Receiver : public Node, public TweenReceiver {
public:
    void onTweenValue(const std::string& key, float value) override { seen.push_back(key + "=" + std::to_string(value)); }
    std::vector<std::string> seen;
};

// A custom interval action: records the progress it is given.
class Recording : public TimedAction {
public:
    static Recording* create(float duration, std::vector<float>* log) {
        auto* r = createObject<Recording>(duration);
        if (r) r->log_ = log;
        return r;
    }
    bool init(float duration) { return initWithDuration(duration); }
    Recording* clone() const override { return create(duration_, log_); }
    void update(float t) override { log_->push_back(t); }

private:
    std::vector<float>* log_ = nullptr;
};

}  // namespace

TEST_F(ActionTest, MovesToAndBy) {
    struct Case {
        const char* name;
        TimedAction* (*make)();
        Vec2 half, end;
    };
    const Case cases[] = {
        {"to", [] { return static_cast<TimedAction*>(Move::to(1, {30, 50})); }, {20, 30}, {30, 50}},
        {"by", [] { return static_cast<TimedAction*>(Move::by(1, {30, 50})); }, {25, 35}, {40, 60}},
        {"by reversed", [] { return static_cast<TimedAction*>(Move::by(1, {30, 50})->reverse()); }, {-5, -15}, {-20, -40}},
        {"to in no time", [] { return static_cast<TimedAction*>(Move::to(0, {3, 4})); }, {3, 4}, {3, 4}},
    };
    for (const Case& c : cases) {
        node->setPosition(10, 10);
        Handle<TimedAction> action(c.make());
        action->startWithTarget(node);
        action->step(action->duration() / 2);
        EXPECT_TRUE(node->position().nearlyEquals(c.half)) << c.name;
        action->step(action->duration() / 2);
        EXPECT_TRUE(action->isDone()) << c.name;
        EXPECT_EQ(node->position(), c.end) << c.name;
    }
    EXPECT_EQ(Move::to(1, {1, 1})->reverse(), nullptr);
}

TEST_F(ActionTest, MovesByAddUpWithOtherMotion) {
    node->runAction(Move::by(0.1f, {30, 0}));
    node->runAction(Move::by(0.1f, {0, 30}));
    step();
    node->setPosition(node->position() + Vec2(100, 0));  // the game's own nudge is kept
    step(2);
    EXPECT_TRUE(node->position().nearlyEquals({130, 30}));
}

TEST_F(ActionTest, Jumps) {
    struct Case {
        const char* name;
        Jump* jump;
        float t;
        Vec2 expected;
    };
    const Case cases[] = {
        {"on the spot, top of the hop", Jump::by(1, {0, 0}, 20, 1), 0.5f, {0, 20}},
        {"on the spot, landed", Jump::by(1, {0, 0}, 20, 1), 1, {0, 0}},
        {"downward hop", Jump::by(1, {0, 0}, -20, 1), 0.5f, {0, -20}},
        {"two hops, top of the first", Jump::by(1, {40, 0}, 20, 2), 0.25f, {10, 20}},
        {"two hops, between them", Jump::by(1, {40, 0}, 20, 2), 0.5f, {20, 0}},
        {"climbing hop", Jump::by(1, {0, 10}, 20, 1), 0.5f, {0, 25}},
        {"no hops is a straight move", Jump::by(1, {40, 0}, 20, 0), 0.5f, {20, 0}},
        {"jump to lands on the spot", Jump::to(1, {7, 9}, 50, 3), 1, {7, 9}},
        {"reverse of a jump by", Jump::by(1, {40, 8}, 20, 2)->reverse(), 1, {-40, -8}},
    };
    for (const Case& c : cases) {
        node->setPosition(0, 0);
        apply(c.jump, node, c.t);
        EXPECT_TRUE(node->position().nearlyEquals(c.expected)) << c.name << ": " << node->position().x << ","
                                                               << node->position().y;
    }
    EXPECT_EQ(Jump::to(1, {1, 1}, 5, 1)->reverse(), nullptr);
}

TEST_F(ActionTest, ScalesAndTurns) {
    node->setScale(2);
    apply(Scale::to(1, 4, 3), node, 0.5f);
    EXPECT_FLOAT_EQ(node->scaleX(), 3);
    EXPECT_FLOAT_EQ(node->scaleY(), 2.5f);
    node->setScale(2);
    apply(Scale::by(1, 3), node, 1);
    EXPECT_FLOAT_EQ(node->scale(), 6);
    apply(Scale::by(1, 3)->reverse(), node, 1);
    EXPECT_FLOAT_EQ(node->scale(), 2);
    EXPECT_EQ(Scale::to(1, 2)->reverse(), nullptr);
    EXPECT_EQ(Scale::by(1, 0)->reverse(), nullptr);

    // A turn to takes the short way round and ends on the angle asked for.
    node->setRotation(350);
    apply(Rotate::to(1, 10), node, 0.5f);
    EXPECT_FLOAT_EQ(node->rotation(), 360);
    apply(Rotate::to(1, 10), node, 1);
    EXPECT_FLOAT_EQ(node->rotation(), 10);
    apply(Rotate::to(1, 350), node, 0.5f);
    EXPECT_FLOAT_EQ(node->rotation(), 0);
    node->setRotation(30);
    apply(Rotate::by(1, 720), node, 0.5f);
    EXPECT_FLOAT_EQ(node->rotation(), 390);
    apply(Rotate::by(1, 90)->reverse(), node, 1);
    EXPECT_FLOAT_EQ(node->rotation(), 300);
}

TEST_F(ActionTest, FadesAndTints) {
    node->setOpacity(105);
    apply(Fade::in(1), node, 0.5f);
    EXPECT_EQ(node->opacity(), 180);
    apply(Fade::to(1, 80), node, 1);
    EXPECT_EQ(node->opacity(), 80);
    apply(Fade::in(1)->reverse(), node, 1);  // a fade out
    EXPECT_EQ(node->opacity(), 0);
    apply(Fade::out(1)->reverse(), node, 1);  // a fade in
    EXPECT_EQ(node->opacity(), 255);
    EXPECT_EQ(Fade::to(1, 3)->reverse(), nullptr);

    node->setColor({0, 100, 255});
    apply(Tint::to(1, {200, 100, 55}), node, 0.5f);
    EXPECT_EQ(node->color(), Color3(100, 100, 155));
    apply(Tint::to(1, {1, 2, 3}), node, 1);
    EXPECT_EQ(node->color(), Color3(1, 2, 3));
}

TEST_F(ActionTest, FlickerBlinksAndRestoresVisibility) {
    Handle<Flicker> flicker(Flicker::create(1, 2));
    flicker->startWithTarget(node);
    std::vector<bool> seen;
    for (float t : {0.1f, 0.3f, 0.6f, 0.8f}) {
        flicker->update(t);
        seen.push_back(node->isVisible());
    }
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false, true}));
    flicker->update(0.1f);
    flicker->stop();  // stopped while hidden
    EXPECT_TRUE(node->isVisible());

    node->setVisible(false);
    node->runAction(Flicker::create(0.2f, 3));
    step(6);
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->runningActionCount(), 0u);
}

TEST_F(ActionTest, ShowHideAndTheirReverses) {
    apply(Visibility::hide(), node, 1);
    EXPECT_FALSE(node->isVisible());
    apply(Visibility::hide()->reverse(), node, 1);
    EXPECT_TRUE(node->isVisible());
    apply(Visibility::show()->reverse(), node, 1);
    EXPECT_FALSE(node->isVisible());
}

TEST_F(ActionTest, ValueTweenEndsExactlyOnItsEndValue) {
    std::vector<float> values;
    node->runAction(ValueTween::create(0.1f, "alpha", 0, 0.7f, [&](const std::string& key, float v) {
        EXPECT_EQ(key, "alpha");
        values.push_back(v);
    }));
    step(5);
    ASSERT_EQ(values.size(), 3u);
    EXPECT_NEAR(values[0], 0.7f / 3, 1e-5f);
    EXPECT_EQ(values.back(), 0.7f);

    // Without a function the node itself receives the values; reversed, it runs back.
    auto* receiver = createObject<Receiver>();
    scene->addChild(receiver);
    receiver->runAction(ValueTween::create(kFrame, "w", 2, 5)->reverse());
    step(2);
    EXPECT_EQ(receiver->seen, std::vector<std::string>{"w=" + std::to_string(2.0f)});
}

TEST_F(ActionTest, StoppedValueTweenMakesNoEndCall) {
    std::vector<float> values;
    Action* tween = node->runAction(ValueTween::create(1, "k", 0, 10, [&](const std::string&, float v) { values.push_back(v); }));
    step(3);
    node->stopAction(tween);
    step(40);
    ASSERT_EQ(values.size(), 3u);
    EXPECT_LT(values.back(), 10);
}

TEST_F(ActionTest, ProgressDrivesABarOrASetter) {
    auto* bar = createObject<Bar>();
    scene->addChild(bar);
    bar->percent = 20;
    apply(Progress::to(1, 80), bar, 0.5f);
    EXPECT_FLOAT_EQ(bar->percent, 50);
    // A full bar starts again from empty.
    bar->percent = 100;
    apply(Progress::to(1, 100), bar, 0.25f);
    EXPECT_FLOAT_EQ(bar->percent, 25);
    apply(Progress::fromTo(1, 10, 30)->reverse(), bar, 1);
    EXPECT_FLOAT_EQ(bar->percent, 10);
    EXPECT_EQ(Progress::to(1, 5)->reverse(), nullptr);

    float set = -1;
    node->runAction(Progress::fromTo(0.1f, 0, 100, [&](float p) { set = p; }));
    step(3);
    EXPECT_EQ(set, 100);
    // A plain node without a setter is left alone.
    apply(Progress::to(1, 50), node, 1);
}

TEST_F(ActionTest, EasingCurves) {
    using C = Eased::Curve;
    struct Case {
        C curve;
        float parameter;
        float t;
        float expected;
    };
    const Case points[] = {
        {C::In, 2, 0.5f, 0.25f},       {C::Out, 2, 0.25f, 0.5f},       {C::InOut, 2, 0.25f, 0.125f},
        {C::InOut, 2, 0.75f, 0.875f},  {C::SineInOut, 0, 0.5f, 0.5f},  {C::SineInOut, 0, 0.25f, 0.1464466f},
        {C::BackOut, 0, 0.5f, 1.0876975f}, {C::BackIn, 0, 0.5f, -0.0876975f},
        {C::ElasticOut, 0.3f, 0.5f, 1.015625f},
    };
    for (const Case& c : points) {
        EXPECT_NEAR(Eased::apply(c.curve, c.parameter, c.t), c.expected, 1e-5f) << static_cast<int>(c.curve) << " at " << c.t;
    }
    for (C curve : {C::In, C::Out, C::InOut, C::ElasticIn, C::ElasticOut, C::BackIn, C::BackOut, C::SineInOut}) {
        EXPECT_EQ(Eased::apply(curve, 0.3f, 0), 0) << static_cast<int>(curve);
        EXPECT_EQ(Eased::apply(curve, 0.3f, 1), 1) << static_cast<int>(curve);
    }
    // Elastic out springs past the end on its way.
    float highest = 0;
    for (int i = 1; i < 100; ++i) highest = std::max(highest, Eased::apply(C::ElasticOut, 0.3f, i / 100.0f));
    EXPECT_GT(highest, 1.05f);
}

TEST_F(ActionTest, EasedActionsEndExactlyAndReverseOnTheMirroredCurve) {
    node->runAction(Eased::elasticOut(Move::to(0.2f, {100, 0})));
    step(3);
    EXPECT_GT(node->position().x, 100);  // overshooting
    step(3);
    EXPECT_EQ(node->position(), Vec2(100, 0));

    Handle<Eased> in(Eased::in(Move::by(1, {10, 0}), 3));
    Handle<Eased> reversed(in->reverse());
    EXPECT_EQ(reversed->curve(), Eased::Curve::Out);
    EXPECT_EQ(reversed->parameter(), 3);
    node->setPosition(0, 0);
    apply(reversed.get(), node, 1);
    EXPECT_EQ(node->position(), Vec2(-10, 0));
    EXPECT_EQ(Eased::backOut(Move::to(1, {}))->reverse(), nullptr);

    // An eased series shares the eased time out among its actions.
    node->setPosition(0, 0);
    Handle<Eased> series(Eased::in(Series::create({Move::by(1, {10, 0}), Move::by(1, {0, 10})}), 2));
    series->startWithTarget(node);
    series->update(std::sqrt(0.75f));  // eased to 0.75: half-way through the second move
    EXPECT_TRUE(node->position().nearlyEquals({10, 5}));
    series->update(1);
    EXPECT_EQ(node->position(), Vec2(10, 10));
}

TEST_F(ActionTest, CurveDippingBelowZeroDoesNotFireACallTooEarly) {
    int calls = 0;
    Handle<Eased> eased(Eased::backIn(Series::create({Invoke::create([&] { ++calls; }), Move::by(1, {10, 0})})));
    eased->startWithTarget(node);
    eased->update(0.2f);  // the curve is below 0 here
    EXPECT_EQ(calls, 0);
    eased->update(0.9f);
    eased->update(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->position(), Vec2(10, 0));
    eased->stop();

    Handle<Eased> parallel(Eased::backIn(Parallel::create({Invoke::create([&] { ++calls; }), Wait::create(1)})));
    parallel->startWithTarget(node);
    parallel->update(0.2f);
    EXPECT_EQ(calls, 1);
    parallel->update(1);
    EXPECT_EQ(calls, 2);
    parallel->stop();
}

TEST_F(ActionTest, SeriesCopiesAndReverses) {
    Handle<Series> series(Series::create({Move::by(0.1f, {10, 0}), Wait::create(0.1f), nullptr, Move::by(0.2f, {0, 10})}));
    EXPECT_EQ(series->actions().size(), 3u);
    EXPECT_FLOAT_EQ(series->duration(), 0.4f);

    // The reverse runs the reverses backwards: down first, then left.
    Handle<Series> back(series->reverse());
    back->startWithTarget(node);
    back->update(0.5f);
    EXPECT_TRUE(node->position().nearlyEquals({0, -10}));
    back->update(1);
    EXPECT_TRUE(node->position().nearlyEquals({-10, -10}));
    back->stop();
    EXPECT_EQ(Series::create({Move::by(1, {}), Move::to(1, {})})->reverse(), nullptr);

    // Copies run independently of the original and of each other.
    Node* other = child();
    node->setPosition(0, 0);
    node->runAction(series.get());
    step(3);
    other->runAction(series->clone());
    step(12);
    EXPECT_TRUE(node->position().nearlyEquals({10, 10}));
    EXPECT_TRUE(other->position().nearlyEquals({10, 10}));
}

TEST_F(ActionTest, ParallelActionsEachEndAtTheirOwnTime) {
    int calls = 0;
    Handle<Parallel> both(Parallel::create({Move::by(0.1f, {30, 0}), Move::by(0.3f, {0, 30}),
                                            Invoke::create([&] { ++calls; })}));
    EXPECT_FLOAT_EQ(both->duration(), 0.3f);
    node->runAction(both.get());
    step(3);
    EXPECT_TRUE(node->position().nearlyEquals({30, 10}));
    step(6);
    EXPECT_TRUE(node->position().nearlyEquals({30, 30}));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->runningActionCount(), 0u);

    node->setPosition(0, 0);
    apply(both->reverse(), node, 1);
    EXPECT_TRUE(node->position().nearlyEquals({-30, -30}));
}

TEST_F(ActionTest, LoopRunsAnActionSeveralTimes) {
    node->runAction(Loop::create(Move::by(0.1f, {10, 0}), 3));
    step(8);
    EXPECT_EQ(node->runningActionCount(), 1u);
    step();
    EXPECT_TRUE(node->position().nearlyEquals({30, 0}));
    EXPECT_EQ(node->runningActionCount(), 0u);

    // Rounds of no time all run in one frame; rounds ending mid-frame hand the rest on.
    int calls = 0;
    node->runAction(Loop::create(Invoke::create([&] { ++calls; }), 3));
    step();
    EXPECT_EQ(calls, 3);
    Node* other = child();
    std::vector<int> roundEnds;
    int frame = 0;
    other->runAction(Loop::create(Series::create({Wait::create(0.1f), Invoke::create([&] { roundEnds.push_back(frame); })}), 3));
    for (frame = 1; frame <= 10; ++frame) step(1, 0.04f);
    EXPECT_EQ(roundEnds, (std::vector<int>{3, 5, 8}));

    // No rounds at all is done at once; the reverse loops the reverse.
    node->runAction(Loop::create(Move::by(1, {5, 0}), 0));
    step();
    EXPECT_EQ(node->runningActionCount(), 0u);
    node->setPosition(0, 0);
    apply(Loop::create(Move::by(1, {5, 0}), 2)->reverse(), node, 1);
    EXPECT_TRUE(node->position().nearlyEquals({-10, 0}));
    EXPECT_EQ(Loop::create(nullptr, 2), nullptr);
}

TEST_F(ActionTest, LoopForeverRunsAnInstantActionOncePerFrame) {
    int calls = 0;
    node->runAction(LoopForever::create(Invoke::create([&] { ++calls; })));
    step(4);
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(LoopForever::create(Move::to(1, {}))->reverse(), nullptr);
    EXPECT_NE(LoopForever::create(Move::by(1, {}))->reverse(), nullptr);
}

TEST_F(ActionTest, CustomIntervalActionGetsEvenProgressEndingOnOne) {
    std::vector<float> log;
    node->runAction(Recording::create(0.1f, &log));
    step(4);
    ASSERT_EQ(log.size(), 3u);
    EXPECT_NEAR(log[0], 1.0f / 3, 1e-5f);
    EXPECT_NEAR(log[1], 2.0f / 3, 1e-5f);
    EXPECT_EQ(log[2], 1.0f);

    // In a series it is driven like any other action; its copy records into the same log.
    log.clear();
    node->runAction(Series::create({Wait::create(kFrame), Recording::create(kFrame, &log)->clone()}));
    step(3);
    EXPECT_EQ(log, (std::vector<float>{0.0f, 1.0f}));  // started at 0 in the frame the wait ends
}

TEST_F(ActionTest, RetainedActionSteppedByHandAndReplayed) {
    Handle<Series> series(Series::create({Move::by(0.5f, {10, 0}), Move::by(0.5f, {0, 10})}));
    series->startWithTarget(node);
    for (int i = 0; i < 3; ++i) series->step(0.25f);
    EXPECT_FALSE(series->isDone());
    EXPECT_TRUE(node->position().nearlyEquals({10, 5}));
    series->step(0.25f);
    EXPECT_TRUE(series->isDone());
    series->stop();
    // Started again, it runs again from where the node now is.
    series->startWithTarget(node);
    series->step(1);
    EXPECT_TRUE(node->position().nearlyEquals({20, 20}));
    series->stop();
    EXPECT_EQ(node->runningActionCount(), 0u);
}

TEST_F(ActionTest, OnTargetRunsAnActionOnAnotherNode) {
    Node* kid = Node::create();
    node->addChild(kid);
    bool after = false;
    node->runAction(Series::create({OnTarget::create(kid, Move::by(0.1f, {0, 30})), Invoke::create([&] { after = true; })}));
    step(3);
    EXPECT_TRUE(after);
    EXPECT_EQ(node->position(), Vec2(0, 0));
    EXPECT_TRUE(kid->position().nearlyEquals({0, 30}));
    EXPECT_EQ(OnTarget::create(nullptr, Move::by(1, {})), nullptr);
    apply(OnTarget::create(kid, Move::by(1, {0, 30}))->reverse(), node, 1);
    EXPECT_TRUE(kid->position().nearlyEquals({0, 0}));
}
