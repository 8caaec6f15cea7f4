/*
 * Checks the timed tap prompt of the battle: it reports one result, true for a tap in time or
 * false when the countdown runs out, then plays the matching animation and removes itself. Time
 * passes by stepped frames, thirty to a second, so a prompt of 2.0 s ends on frame 60 and the
 * tests can name the frame before and the frame of a result. The callback appends to a list, whose
 * length would show a missing or a doubled result.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BattleViewFixture.h"
#include "battle/view/ActionButtonLWF.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/TouchListener.h"
#include "engine/ui/LoadingBar.h"

namespace {

class ActionButtonLWFTest : public battleviewtest::BattleViewFixture {
protected:
    // A prompt in the middle of the screen whose results are recorded. The handle keeps the button
    // readable after it has taken itself off the screen (which frees it otherwise).
    engine::Handle<ActionButtonLWF> prompt(float seconds) {
        ActionButtonLWF* button = ActionButtonLWF::create();
        EXPECT_NE(button, nullptr);
        button->setPosition(kCentre);
        scene->addChild(button);
        button->playStandard(seconds, [this](ActionButtonLWF*, bool inTime) { results.push_back(inTime); });
        return button;
    }

    static constexpr engine::Vec2 kCentre{284, 160};
    std::vector<bool> results;
};

TEST_F(ActionButtonLWFTest, ATapJustBeforeTheLimitIsInTimeOnce) {
    engine::Handle<ActionButtonLWF> button = prompt(2.0f);
    EXPECT_EQ(button->getLWFNode()->getCurrentLabel(LWFNodeEx::kRoot), "start0");
    // Three frames are left of the sixty, so the tap and the tick that reports it both fall before
    // the limit.
    frames.step(57);  // 1.9 s
    touches.tap(kCentre);
    EXPECT_TRUE(results.empty()) << "the result waits for the next tick";
    frames.step();
    EXPECT_EQ(results, (std::vector<bool>{true}));
    EXPECT_EQ(button->getLWFNode()->getCurrentLabel(LWFNodeEx::kRoot), "start0_success");
    // This tap falls into the success animation. The 120 frames after it pass the 2.0 s limit,
    // where a miss would come if the countdown were still running.
    touches.tap(kCentre);
    frames.step(120);
    EXPECT_EQ(results, (std::vector<bool>{true})) << "no second result, and no miss after the success";
    EXPECT_EQ(button->parent(), nullptr) << "it takes itself off the screen after its end";
}

TEST_F(ActionButtonLWFTest, WithoutATapTheMissComesOnceAtTheFrameTheCountdownRunsOut) {
    engine::Handle<ActionButtonLWF> button = prompt(2.0f);
    frames.step(30);
    // Thirty of sixty frames leave half the time. The tolerance allows for rounding in the summed
    // frame times.
    EXPECT_NEAR(button->getGaugeBar()->percent(), 50.0f, 0.01f);
    // Frame 59 is the last one before the limit: time must remain and no result may have come yet.
    frames.step(29);
    EXPECT_TRUE(results.empty());
    EXPECT_GT(button->getRemainingTime(), 0.0f);
    frames.step();
    EXPECT_EQ(results, (std::vector<bool>{false})) << "at 2.0 s";
    EXPECT_EQ(button->getGaugeBar()->percent(), 0.0f);
    EXPECT_EQ(button->getLWFNode()->getCurrentLabel(LWFNodeEx::kRoot), "start0_miss");

    // A release during the miss animation (the button is still there) is ignored.
    touches.tap(kCentre);
    frames.step();
    EXPECT_EQ(results, (std::vector<bool>{false}));
    frames.step(120);
    EXPECT_EQ(results, (std::vector<bool>{false}));
    EXPECT_EQ(button->parent(), nullptr);
}

TEST_F(ActionButtonLWFTest, ThePromptLastsItsSecondsOfRealTimeAtTripleSpeed) {
    engine::Handle<ActionButtonLWF> button = prompt(2.0f);
    // Three times the usual rate of 30. The countdown must not speed up with it, so the miss still
    // comes on frame 60 and not on frame 20.
    button->setFrameRate(90);
    frames.step(59);
    EXPECT_TRUE(results.empty());
    frames.step();
    EXPECT_EQ(results, (std::vector<bool>{false}));
}

TEST_F(ActionButtonLWFTest, WhileThePromptStandsNothingBelowHearsATouch) {
    int heard = 0;
    engine::TouchListener* below = engine::TouchListener::create();
    below->setBeganHandler([&](engine::Touch*, engine::Event*) {
        ++heard;
        return true;
    });
    engine::Director::shared().eventDispatcher().addNodeListener(below, scene);
    // Shows first that the listener works at this point. Without that, a count that stays the same
    // under the prompt would prove nothing.
    touches.tap(20, 20);
    EXPECT_EQ(heard, 1);

    engine::Handle<ActionButtonLWF> button = prompt(2.0f);
    touches.tap(20, 20);
    EXPECT_EQ(heard, 1) << "a touch away from the button";
    EXPECT_TRUE(results.empty()) << "and it is no tap of the button";
    // Sixty frames use up the countdown, and the rest leave time for the miss animation and the
    // removal.
    frames.step(200);
    EXPECT_EQ(button->parent(), nullptr);
    touches.tap(20, 20);
    EXPECT_EQ(heard, 2) << "the screen hears touches again once the prompt has gone";
}

TEST_F(ActionButtonLWFTest, TheGaugeStandsOverTheButtonAndFadesIn) {
    engine::Handle<ActionButtonLWF> button = prompt(1.0f);
    engine::Sprite* frame = button->getGaugeFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->parent(), button.get());
    // Relative to the button, since the frame is its child, so the gauge goes wherever the button
    // is placed.
    EXPECT_EQ(frame->position(), engine::Vec2(0, 96));
    // The bar is a child of the frame, so with the opacity passed down both fade in together from
    // 0.
    EXPECT_TRUE(frame->cascadesOpacity());
    EXPECT_EQ(frame->opacity(), 0);
    EXPECT_EQ(button->getGaugeBar()->parent(), static_cast<engine::Node*>(frame));
    EXPECT_EQ(button->getGaugeBar()->percent(), 100.0f);
    // Nine frames at thirty a second make 0.3 s, by which time the fade has reached full opacity.
    frames.step(9);
    EXPECT_EQ(frame->opacity(), 255) << "0.3 s";
}

}  // namespace
