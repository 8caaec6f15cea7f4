/*
 * Feeds presses, moves and releases to a touch layer, a touch sprite, a helper attached to a plain
 * node and a long-press listener, and checks what each reports. The layer's results go into one
 * vector in order of arrival, so a comparison pins both which callbacks ran and in what order.
 * What a touch counts as depends on how long it lasts, how far it moves and how soon it follows
 * another press, and the tests set these by stepping frames and moving the finger. Several let a
 * second pass between gestures so that the next press is no double touch.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/TouchListener.h"
#include "ui/EventListenerTouchLongPress.h"
#include "ui/TouchLayer.h"
#include "ui/TouchSprite.h"
#include "ui/TouchUtils.h"
#include "UiFixture.h"

namespace {

class TouchHelpersTest : public uitest::UiFixture {
protected:
    // A full-screen touch layer recording every result: touch results as 1-4, flicks as 11-14.
    TouchLayer* makeLayer() {
        TouchLayer* layer = TouchLayer::create(engine::Size(568, 320));
        // Both loops count through the enum values, so these must stay consecutive. Each lambda
        // captures its number by value and so records its own result.
        for (int r = TouchBase::TouchBegan; r <= TouchBase::DoubleTouch; ++r) {
            layer->setTouchCallbackFunc(static_cast<TouchBase::TouchResult>(r),
                                        [this, r](engine::Node*) { results.push_back(r); });
        }
        for (int f = TouchBase::FlickUp; f <= TouchBase::FlickRight; ++f) {
            // The added 10 keeps flicks apart from touch results in the shared vector: FlickUp, 1,
            // is recorded as 11.
            layer->setFlickCallbackFunc(static_cast<TouchBase::FlickResult>(f),
                                        [this, f](engine::Node*) { results.push_back(10 + f); });
        }
        scene->addChild(layer);
        return layer;
    }

    std::vector<int> results;
};

using R = std::vector<int>;

TEST_F(TouchHelpersTest, TapIsShortAndHoldIsLongAtRelease) {
    makeLayer();
    touches.press(200, 100);
    frames.stepSeconds(0.2f);
    touches.release();
    EXPECT_EQ(results, (R{TouchBase::TouchBegan, TouchBase::ShortTouch}));

    results.clear();
    frames.stepSeconds(1.0f);  // far from the first press: no double touch
    touches.press(200, 100);
    // The layer reports nothing while the finger is down, however long; the length of the touch is
    // judged at the release.
    frames.stepSeconds(1.5f);
    EXPECT_EQ(results, (R{TouchBase::TouchBegan})) << "a long touch comes only with the release";
    touches.release();
    EXPECT_EQ(results, (R{TouchBase::TouchBegan, TouchBase::LongTouch}));
}

TEST_F(TouchHelpersTest, KeepTouchFiresDuringTheHoldAndItsEndAtRelease) {
    TouchLayer* layer = makeLayer();
    int kept = 0, keepEnds = 0;
    // The keep touch has its own wait, given here as 1.0 s, and unlike the long touch it reports
    // during the hold. The two steps of 0.9 s and 0.2 s lie on either side of it.
    layer->setKeepTouchCallbackFunc([&](engine::Node* node) { ++kept; EXPECT_EQ(node, layer); }, 1.0f);
    layer->setKeepTouchEndCallbackFunc([&] { ++keepEnds; });
    touches.press(200, 100);
    frames.stepSeconds(0.9f);
    EXPECT_EQ(kept, 0);
    frames.stepSeconds(0.2f);
    EXPECT_EQ(kept, 1);
    touches.release();
    EXPECT_EQ(keepEnds, 1);
    // The wait is an action on the layer under this tag. None may be left after the release, or it
    // could run into a later touch.
    EXPECT_EQ(layer->actionByTag(TouchBase::kKeepTouchActionTag), nullptr);
}

// The time runs from press to press, not from the first release. The double touch is reported
// between the second press and that press's own short touch, and does not replace it.
TEST_F(TouchHelpersTest, SecondPressWithinHalfASecondOfTheFirstPressIsDouble) {
    makeLayer();
    touches.press(200, 100);
    frames.stepSeconds(0.1f);
    touches.release();
    frames.stepSeconds(0.2f);
    touches.press(200, 100);  // 0.3 s after the first press
    frames.stepSeconds(0.1f);
    touches.release();        // 0.4 s after the first press: its own short touch too
    EXPECT_EQ(results, (R{TouchBase::TouchBegan, TouchBase::ShortTouch, TouchBase::TouchBegan,
                          TouchBase::DoubleTouch, TouchBase::ShortTouch}));

    // A third press starts a new sequence.
    results.clear();
    frames.stepSeconds(0.1f);
    // This comes 0.5 s after the first press but just 0.2 s after the second. It would be a double
    // touch if the second press could also serve as the first half of a new pair.
    touches.press(200, 100);
    touches.release();
    EXPECT_EQ(results, (R{TouchBase::TouchBegan, TouchBase::ShortTouch}));
}

TEST_F(TouchHelpersTest, PressesHalfASecondApartAreNoDouble) {
    makeLayer();
    touches.press(200, 100);
    frames.stepSeconds(0.1f);
    touches.release();
    frames.stepSeconds(0.5f);
    touches.press(200, 100);
    // The presses are 0.1 + 0.5 = 0.6 s apart. The finger is still down here, so the second press
    // has added its TouchBegan and nothing else.
    EXPECT_EQ(results, (R{TouchBase::TouchBegan, TouchBase::ShortTouch, TouchBase::TouchBegan}));
}

// The limit for a move lies between 4 and 6 points. Passing it rules out the short touch but not
// the long one, which goes by time alone.
TEST_F(TouchHelpersTest, FourPointsIsNoMoveSixPointsCancelsTheTapButNotTheLongTouch) {
    makeLayer();
    touches.press(200, 100);
    touches.move(204, 100);
    frames.stepSeconds(0.2f);
    touches.release();
    EXPECT_EQ(results, (R{TouchBase::TouchBegan, TouchBase::ShortTouch}));

    results.clear();
    frames.stepSeconds(1.0f);
    touches.press(200, 100);
    // Six points are about 1 % of the width of 568, far too few for a flick, so the release
    // reports nothing at all.
    touches.move(206, 100);
    frames.stepSeconds(0.2f);
    touches.release();
    EXPECT_EQ(results, (R{TouchBase::TouchBegan}));

    results.clear();
    frames.stepSeconds(1.0f);
    touches.press(200, 100);
    touches.move(206, 100);
    frames.stepSeconds(1.6f);
    touches.release();
    EXPECT_EQ(results, (R{TouchBase::TouchBegan, TouchBase::LongTouch}));
}

// One row of the flick table. The offsets are in points from the press, with positive dy pointing
// up the screen; the name is used in failure messages.
struct FlickCase {
    const char* name;
    float dx, dy;
    float secondsAfterMove;
    int expected;  // 0: no flick
};

// Joins the fixture with the table's parameter, so that TEST_P bodies can use makeLayer() and the
// recorded results.
class FlickTableTest : public TouchHelpersTest, public ::testing::WithParamInterface<FlickCase> {};

// Flicks travel more than 6 % of the visible size (568 x 320) along their main axis and end
// less than 0.5 s after the last move.
TEST_P(FlickTableTest, FlickByDistanceDirectionAndTiming) {
    const FlickCase& c = GetParam();
    TouchLayer* layer = makeLayer();
    touches.press(300, 160);
    // The whole distance comes in a single move, so the time stepped below is exactly the time
    // since the last move.
    touches.move(300 + c.dx, 160 + c.dy);
    frames.stepSeconds(c.secondsAfterMove);
    touches.release();
    std::vector<int> flicks;
    for (int r : results) {
        // Drops the touch results 1-4 and turns 11-14 back into FlickResult values.
        if (r > 10) flicks.push_back(r - 10);
    }
    if (c.expected == 0) {
        EXPECT_TRUE(flicks.empty()) << c.name;
        // The layer also remembers its last flick, and that must agree with what the callbacks
        // reported.
        EXPECT_EQ(layer->getFlickResult(), TouchBase::NoFlick) << c.name;
    } else {
        EXPECT_EQ(flicks, (R{c.expected})) << c.name;
        EXPECT_EQ(layer->getFlickResult(), c.expected) << c.name;
    }
}

// The limits are 0.06 * 568 = 34.08 points across and 0.06 * 320 = 19.2 up or down. So 40 passes
// and 30 fails sideways, while 20 passes and 19 fails vertically. With equal sides neither axis is
// the main one, and that is no flick however long it is.
INSTANTIATE_TEST_SUITE_P(Cases, FlickTableTest, ::testing::Values(
    FlickCase{"left 40 (7.0 %)", -40, 0, 0.1f, TouchBase::FlickLeft},
    FlickCase{"right 40", 40, 0, 0.1f, TouchBase::FlickRight},
    FlickCase{"left 30 (5.3 %)", -30, 0, 0.1f, 0},
    FlickCase{"left 40 with a little drift", -40, 10, 0.1f, TouchBase::FlickLeft},
    FlickCase{"up 20 (6.25 % of 320)", 0, 20, 0.1f, TouchBase::FlickUp},
    FlickCase{"down 20", 0, -20, 0.1f, TouchBase::FlickDown},
    FlickCase{"up 19 (5.9 %)", 0, 19, 0.1f, 0},
    FlickCase{"diagonal, equal sides", 40, 40, 0.1f, 0},
    FlickCase{"left 40 released 0.6 s after the move", -40, 0, 0.6f, 0},
    FlickCase{"left 40 released 0.4 s after the move", -40, 0, 0.4f, TouchBase::FlickLeft}));

TEST_F(TouchHelpersTest, DisabledRefusesThePressSoNothingIsReported) {
    TouchLayer* layer = makeLayer();
    int below = 0;
    auto* under = engine::TouchListener::create();
    // Returning true claims the press; the counter shows that it got here although the layer
    // covers the whole screen.
    under->setBeganHandler([&](engine::Touch*, engine::Event*) { ++below; return true; });
    engine::Director::shared().eventDispatcher().addFixedListener(under, 10);
    layer->setEnabled(false);
    touches.press(200, 100);
    touches.release();
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(below, 1) << "a refused touch goes on to the next listener";
}

TEST_F(TouchHelpersTest, TouchLayerRefusesAnEmptySizeAndTouchesOutside) {
    // Either side being zero or negative is enough to get null instead of a layer.
    EXPECT_EQ(TouchLayer::create(engine::Size(0, 10)), nullptr);
    EXPECT_EQ(TouchLayer::create(engine::Size(10, -1)), nullptr);
    TouchLayer* small = TouchLayer::create(engine::Size(100, 100));
    // The layer now covers 50 to 150 on both axes, so (200, 200) misses it and (100, 100) hits its
    // middle.
    small->setPosition(50, 50);
    int presses = 0;
    small->setTouchCallbackFunc(TouchBase::TouchBegan, [&](engine::Node*) { ++presses; });
    scene->addChild(small);
    touches.tap(200, 200);
    EXPECT_EQ(presses, 0);
    touches.tap(100, 100);
    EXPECT_EQ(presses, 1);
}

TEST_F(TouchHelpersTest, TouchSpriteZoomsFromItsBaseScaleWhilePressed) {
    // The image must be on disk before create(), which gives null for a path that leads to no
    // image.
    writeImage("image/test/button.png", 120, 60);
    TouchSprite* sprite = TouchSprite::create("image/test/button.png");
    ASSERT_NE(sprite, nullptr);
    sprite->setTouchScale(TouchSprite::kSelectScale);
    // Set after the touch scale on purpose: the zoom works from the scale the sprite has when it
    // is pressed, 0.8 * 1.05 = 0.84, and the release goes back to 0.8, not to 1.
    sprite->setScale(0.8f);
    sprite->setPosition(284, 160);
    scene->addChild(sprite);
    int taps = 0;
    sprite->setTouchCallbackFunc(TouchBase::ShortTouch, [&](engine::Node*) { ++taps; });
    touches.press(284, 160);
    EXPECT_NEAR(sprite->scaleX(), 0.84f, 1e-5);
    EXPECT_NEAR(sprite->scaleY(), 0.84f, 1e-5);
    touches.release();
    EXPECT_NEAR(sprite->scaleX(), 0.8f, 1e-5);
    EXPECT_EQ(taps, 1);

    // Disabled: tinted, and silent.
    sprite->setEnabled(false, engine::Color3(102, 102, 102));
    EXPECT_EQ(sprite->color(), engine::Color3(102, 102, 102));
    frames.stepSeconds(1.0f);
    touches.tap(284, 160);
    EXPECT_EQ(taps, 1);
    // The colour passed matters just when disabling; enabling returns the sprite to white although
    // the same grey is given again.
    sprite->setEnabled(true, engine::Color3(102, 102, 102));
    EXPECT_EQ(sprite->color(), engine::Color3::white());
}

TEST_F(TouchHelpersTest, TouchSpriteWithoutAnImageIsNull) {
    EXPECT_EQ(TouchSprite::create(""), nullptr);
    EXPECT_EQ(TouchSprite::create("image/nothing/here.png"), nullptr);
}

TEST_F(TouchHelpersTest, TouchUtilsSkipsHiddenNodesAndTouchesOutsideItsArea) {
    engine::Node* holder = engine::Node::create();
    engine::Node* target = engine::Node::create();
    target->setContentSize(engine::Size(100, 100));
    target->setPosition(100, 100);
    holder->addChild(target);
    scene->addChild(holder);
    std::shared_ptr<TouchUtils> utils = TouchUtils::setTouchEventNode(target, true);
    ASSERT_TRUE(utils);
    int taps = 0;
    utils->setTouchCallbackFunc(TouchBase::ShortTouch, [&](engine::Node* sender) {
        ++taps;
        EXPECT_EQ(sender, target);
    });
    touches.tap(150, 150);
    EXPECT_EQ(taps, 1);

    // Hides the parent and leaves the target itself visible, so the helper has to look up the
    // tree.
    holder->setVisible(false);
    frames.stepSeconds(1.0f);
    touches.tap(150, 150);
    EXPECT_EQ(taps, 1) << "an invisible ancestor hides the node from touches";
    holder->setVisible(true);

    // The area is an extra limit on top of the node's bounds of 100 to 200, which leaves 100 to
    // 120. It is not measured from the target's corner: (150, 150) is (50, 50) within the target
    // and would then still be inside.
    utils->setTouchArea(engine::Rect(0, 0, 120, 120));
    touches.tap(150, 150);
    EXPECT_EQ(taps, 1);
    touches.tap(110, 110);
    EXPECT_EQ(taps, 2);
}

TEST_F(TouchHelpersTest, TouchUtilsLivesAsLongAsItsListener) {
    engine::Node* target = engine::Node::create();
    target->setContentSize(engine::Size(100, 100));
    scene->addChild(target);
    int taps = 0;
    // The returned shared pointer is dropped at the end of this statement, so the tap below works
    // only if something else keeps the helper alive.
    TouchUtils::setTouchEventNode(target, true)->setTouchCallbackFunc(TouchBase::ShortTouch,
                                                                      [&](engine::Node*) { ++taps; });
    touches.tap(50, 50);
    EXPECT_EQ(taps, 1);
}

TEST_F(TouchHelpersTest, LongPressListenerFiresOnceAfterItsTime) {
    engine::Node* button = engine::Node::create();
    button->setContentSize(engine::Size(100, 100));
    scene->addChild(button);
    EventListenerTouchLongPress* listener = EventListenerTouchLongPress::create();
    ASSERT_NE(listener, nullptr);
    // The time and the callback are plain fields, filled in before the listener is registered and
    // the first press arrives.
    listener->_longPressTime = 0.5f;
    int fired = 0;
    listener->_longPressCallback = [&] { ++fired; };
    engine::Director::shared().eventDispatcher().addNodeListener(listener, button);

    touches.press(50, 50);
    frames.stepSeconds(0.4f);
    EXPECT_EQ(fired, 0);
    // Now 0.6 s into the hold, past the 0.5 s set above; the callback runs without waiting for the
    // release.
    frames.stepSeconds(0.2f);
    EXPECT_EQ(fired, 1);
    frames.stepSeconds(1.0f);
    EXPECT_EQ(fired, 1) << "once a press";
    touches.release();

    touches.press(50, 50);
    touches.move(56, 50);
    frames.stepSeconds(1.0f);
    EXPECT_EQ(fired, 1) << "moving 6 points cancels it";
    touches.release();

    // The button covers 0 to 100 on both axes, so this press is outside it. A press that was taken
    // would have fired within the second that follows.
    touches.press(150, 150);
    frames.stepSeconds(1.0f);
    EXPECT_EQ(fired, 1) << "a press outside the node is not taken";
    touches.release();
}

}  // namespace
