/*
 * Sends simulated touches to buttons, check boxes and sliders in a scene and checks the events,
 * clicks and visible images that result. The button fixture places one button and collects its
 * touch events and clicks, so button tests mostly press at a point and compare those two records.
 * Expected hits follow from position, size and a centred anchor, which is why the coordinates in
 * the tests matter. Check boxes and sliders report changes made by touch but stay silent when code
 * sets their value.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Label.h"
#include "engine/ProgressBar.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "WidgetTestSupport.h"

using engine::Vec2;
using engine::ui::Button;
using engine::ui::CheckBox;
using engine::ui::CheckBoxEvent;
using engine::ui::Slider;
using engine::ui::SliderEvent;
using engine::ui::TouchEventType;

namespace {

class ButtonTest : public widgets_test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // The three images share one size, so switching between them leaves the touch area at 100
        // by 40.
        button = Button::create(image("btn_n.png", 100, 40), image("btn_p.png", 100, 40), image("btn_d.png", 100, 40));
        button->setPosition({200, 100});  // anchored at its centre: 150..250 x 80..120
        button->setTouchEventCallback([this](engine::ui::Widget*, TouchEventType type) { events.push_back(type); });
        button->setClickCallback([this](engine::ui::Widget*) { ++clicks; });
        scene->addChild(button);
    }

    Button* button = nullptr;
    std::vector<TouchEventType> events;
    int clicks = 0;
};

TEST_F(ButtonTest, TakesTheSizeOfItsNormalImage) {
    EXPECT_EQ(button->contentSize(), engine::Size(100, 40));
    EXPECT_TRUE(button->isTouchEnabled());
}

TEST_F(ButtonTest, PressAndReleaseInsideEndsTheTouchAndClicks) {
    touches.press(200, 100);
    EXPECT_TRUE(button->isHighlighted());
    EXPECT_TRUE(button->pressedRenderer()->isVisible());
    EXPECT_FALSE(button->normalRenderer()->isVisible());
    touches.move(210, 105);
    touches.release();
    EXPECT_EQ(events, (std::vector<TouchEventType>{TouchEventType::Began, TouchEventType::Moved, TouchEventType::Ended}));
    // Pins the number behind the name, so reordering the enum's values fails here.
    EXPECT_EQ(static_cast<int>(TouchEventType::Ended), 2);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(button->normalRenderer()->isVisible());
}

TEST_F(ButtonTest, AColourOnTheButtonTintsItsImagesAndChildren) {
    auto* onlyNormal = Button::create(image("plain.png", 60, 20));
    auto* badge = engine::Label::create();
    onlyNormal->addChild(badge);
    scene->addChild(onlyNormal);
    // Bright is turned off before the colour is set, so the colour has to reach the sprite that is
    // drawn grey as well as the child label.
    onlyNormal->setBright(false);
    onlyNormal->setColor({128, 128, 128});
    // Without a disabled image the normal one stays shown, drawn grey.
    ASSERT_TRUE(onlyNormal->normalRenderer()->isVisible());
    ASSERT_NE(onlyNormal->normalRenderer()->sprite(), nullptr);
    EXPECT_EQ(onlyNormal->normalRenderer()->sprite()->displayedColor(), engine::Color3(128, 128, 128));
    EXPECT_EQ(badge->displayedColor(), engine::Color3(128, 128, 128));
}

TEST_F(ButtonTest, AReleaseOutsideCancelsAndDoesNotClick) {
    touches.press(200, 100);
    touches.move(400, 300);
    // The highlight goes as soon as the finger leaves the button, before the release decides that
    // the touch was cancelled.
    EXPECT_FALSE(button->isHighlighted());
    touches.release();
    EXPECT_EQ(events.back(), TouchEventType::Cancelled);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, ATouchOutsideIsNotTaken) {
    // The button ends at x 250, so 260 is just past its right edge.
    touches.tap(260, 100);
    EXPECT_TRUE(events.empty());
}

TEST_F(ButtonTest, ADisabledButtonIsSilentAndShowsItsDisabledImage) {
    // Two separate switches: setEnabled stops the touches and setBright chooses the image. A
    // button that should both look and act disabled needs both calls.
    button->setEnabled(false);
    button->setBright(false);
    EXPECT_TRUE(button->disabledRenderer()->isVisible());
    touches.tap(200, 100);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, ATouchOnAButtonBelowAnotherGoesToTheFrontOneOnly) {
    Button* front = Button::create(image("front.png", 100, 40));
    front->setPosition({200, 100});
    int frontClicks = 0;
    front->setClickCallback([&](engine::ui::Widget*) { ++frontClicks; });
    // Added after the fixture's button at the same position, so this one lies in front and is
    // offered the touch first.
    scene->addChild(front);
    touches.tap(200, 100);
    EXPECT_EQ(frontClicks, 1);
    EXPECT_EQ(clicks, 0);
    // With swallowing off, the same tap goes on to the button behind, and both counters rise by
    // one.
    front->setSwallowTouches(false);
    touches.tap(200, 100);
    EXPECT_EQ(frontClicks, 2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, AButtonClippedAwayByItsPanelIsNotHit) {
    auto* panel = engine::ui::Panel::create();
    panel->setContentSize({50, 50});
    panel->setPosition({0, 0});
    panel->setClippingEnabled(true);
    scene->addChild(panel);
    Button* inside = Button::create(image("small.png", 40, 40));
    // Centred at x 50 with a width of 40, the button covers 30 to 70 while the panel ends at 50. A
    // tap at 60 is on the button but clipped away, and one at 40 is on both.
    inside->setPosition({50, 25});  // half of it sticks out to the right
    int hits = 0;
    inside->setClickCallback([&](engine::ui::Widget*) { ++hits; });
    panel->addChild(inside);
    touches.tap(60, 25);
    EXPECT_EQ(hits, 0);
    touches.tap(40, 25);
    EXPECT_EQ(hits, 1);
}

TEST_F(ButtonTest, PressedZoomGrowsTheImagesOverItsTimeAndBack) {
    button->setPressedActionEnabled(true);
    // The zoom scale is added to the normal size, so 0.2 gives a scale of 1.2.
    button->setZoomScale(0.2f);
    touches.press(200, 100);
    // The zoom is animated, so frames have to pass before the scale is read. Three are enough in
    // each direction.
    frames.step(3);
    EXPECT_FLOAT_EQ(button->pressedRenderer()->scaleX(), 1.2f);
    touches.release();
    frames.step(3);
    EXPECT_FLOAT_EQ(button->normalRenderer()->scaleX(), 1.0f);
}

TEST_F(ButtonTest, NineSliceCapInsetsAreKeptPerImage) {
    button->setScale9Enabled(true);
    button->setCapInsetsNormal({4, 4, 10, 10});
    button->setCapInsetsPressed({2, 2, 6, 6});
    // In nine-slice mode the renderer takes the button's size and no longer the 100 by 40 of its
    // image.
    button->setContentSize({300, 60});
    EXPECT_EQ(button->capInsetsNormal(), engine::Rect(4, 4, 10, 10));
    EXPECT_EQ(button->capInsetsPressed(), engine::Rect(2, 2, 6, 6));
    EXPECT_EQ(button->normalRenderer()->contentSize(), engine::Size(300, 60));
}

TEST_F(ButtonTest, TitleTextSizeAndColour) {
    button->setTitleText("OK");
    button->setTitleFontSize(14);
    button->setTitleColor({255, 0, 0});
    ASSERT_NE(button->titleLabel(), nullptr);
    EXPECT_EQ(button->titleText(), "OK");
    EXPECT_FLOAT_EQ(button->titleFontSize(), 14);
    // The title colour was given without alpha and comes back fully opaque.
    EXPECT_EQ(button->titleLabel()->textColor(), engine::Color4(255, 0, 0, 255));
}

TEST_F(ButtonTest, ACloneKeepsImagesCallbacksAndWidgetChildren) {
    auto* text = engine::ui::Text::create("Go", "", 12);
    // The name is copied with the child and is how the test finds the copy's own text below.
    text->setName("Text");
    button->addChild(text);
    auto* copy = static_cast<Button*>(button->clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->normalRenderer()->imageName(), "btn_n.png");
    auto* copiedText = copy->childByName<engine::ui::Text>("Text");
    ASSERT_NE(copiedText, nullptr);
    EXPECT_EQ(copiedText->string(), "Go");
    // Moved clear of the original, which covers x 150 to 250, so that the tap can hit the copy
    // alone. The copied callback still captures this fixture, and so the click lands in the same
    // counter.
    copy->setPosition({400, 200});
    scene->addChild(copy);
    touches.tap(400, 200);
    EXPECT_EQ(clicks, 1);
}

class ToggleTest : public widgets_test::WidgetTest {};

TEST_F(ToggleTest, CheckBoxReportsOnlyTouches) {
    CheckBox* box = CheckBox::create(image("cb.png", 30, 30), image("cross.png", 30, 30));
    box->setPosition({100, 100});
    std::vector<CheckBoxEvent> events;
    box->setSelectionCallback([&](CheckBox*, CheckBoxEvent e) { events.push_back(e); });
    scene->addChild(box);
    // Selecting and unselecting from code changes the state without a callback, so code can set a
    // box without setting off its own handler.
    box->setSelected(true);
    box->setSelected(false);
    EXPECT_TRUE(events.empty());
    touches.tap(100, 100);
    EXPECT_TRUE(box->isSelected());
    EXPECT_TRUE(box->crossRenderer()->isVisible());
    touches.tap(100, 100);
    EXPECT_FALSE(box->isSelected());
    EXPECT_EQ(events, (std::vector<CheckBoxEvent>{CheckBoxEvent::Selected, CheckBoxEvent::Unselected}));
    EXPECT_EQ(static_cast<int>(CheckBoxEvent::Unselected), 1);
    // The box was unselected by the second tap. A press that is dragged off before the release
    // leaves it that way and adds no event.
    touches.press(100, 100);
    touches.move(300, 300);
    touches.release();
    EXPECT_EQ(events.size(), 2u);  // released outside: no change
}

// The percentage is the finger's distance from the bar's left end over its width of 200: x 150
// gives 50 / 200 = 25, and x 250 gives 75. At x 500 the finger is past the end, and the value
// stops at 100.
TEST_F(ToggleTest, SliderFollowsTheFingerAndReportsOnlyTouches) {
    Slider* slider = Slider::create(image("bar.png", 200, 10), image("ball.png", 20, 20));
    // Anchored at its left edge, so position x is where the bar starts.
    slider->setAnchor({0, 0.5f});
    slider->setPosition({100, 100});  // 100..300 wide
    std::vector<SliderEvent> events;
    slider->setSliderCallback([&](Slider*, SliderEvent e) { events.push_back(e); });
    scene->addChild(slider);
    slider->loadProgressBarTexture(image("progress.png", 200, 10));
    slider->setPercent(30);
    EXPECT_TRUE(events.empty());
    ASSERT_NE(slider->progressBar(), nullptr);
    EXPECT_FLOAT_EQ(slider->progressBar()->percentage(), 30);  // cut off at the ball
    EXPECT_EQ(slider->percent(), 30);
    touches.press(150, 100);
    EXPECT_EQ(slider->percent(), 25);
    touches.move(250, 100);
    EXPECT_EQ(slider->percent(), 75);
    touches.move(500, 100);
    EXPECT_EQ(slider->percent(), 100);
    touches.release();
    // The press moves the value from 30 to 25 and reports that before SlideBallDown. The two moves
    // each report a change, and the release adds just SlideBallUp.
    EXPECT_EQ(events, (std::vector<SliderEvent>{SliderEvent::PercentChanged, SliderEvent::SlideBallDown,
                                                SliderEvent::PercentChanged, SliderEvent::PercentChanged,
                                                SliderEvent::SlideBallUp}));
    events.clear();
    touches.press(200, 100);
    // A touch that is cancelled ends with its own event, so a handler that waits for SlideBallUp
    // alone would miss it.
    touches.cancel();
    EXPECT_EQ(events.back(), SliderEvent::SlideBallCancel);
}

}  // namespace

namespace {

// The images and the title hang under the button as child nodes, yet removeAllChildren must take
// away just what a caller added. The press at the end shows that the kept parts still work: the
// pressed image appears and the click is counted.
TEST_F(ButtonTest, RemovingAllChildrenKeepsTheButtonsOwnParts) {
    auto* text = engine::ui::Text::create("Go", "", 12);
    button->addChild(text);
    button->setTitleText("T");
    button->removeAllChildren();
    EXPECT_EQ(text->parent(), nullptr);
    EXPECT_EQ(button->normalRenderer()->parent(), button);
    EXPECT_EQ(button->titleLabel()->parent(), button);
    touches.press(200, 100);
    EXPECT_TRUE(button->pressedRenderer()->isVisible());
    touches.release();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
