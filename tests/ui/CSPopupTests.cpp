/*
 * Drives a popup loaded from a layout fixture with simulated taps, back-key presses and stepped
 * frames, then reads back where its panel, buttons and mask stand and which callbacks ran.
 * Counting listeners placed behind the popup tell whether an input was taken by it or went on to
 * the screen. Opening and closing are animations, so the checks depend on how many seconds have
 * been stepped since the call. The second group opens popups through the system error layer and
 * checks parent, draw order and position.
 */
#include <gtest/gtest.h>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/KeyListener.h"
#include "engine/TouchListener.h"
#include "engine/ui/Button.h"
#include "engine/Scene.h"
#include "ui/CSPopup.h"
#include "ui/SystemErrorLayer.h"
#include "LayoutNodeFixture.h"
#include "support/PathMissFailures.h"

namespace {

// Each test starts with a closed popup already in the scene. The counters separate input that
// reached the screen from input that OkBtn handled.
class CSPopupTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        engine::EventDispatcher& events = engine::Director::shared().eventDispatcher();
        // The screen under the popup: hears touches and the back key after the scene graph.
        auto* screenTouch = engine::TouchListener::create();
        screenTouch->setBeganHandler([this](engine::Touch*, engine::Event*) { ++screenTouches; return true; });
        events.addFixedListener(screenTouch, 10);
        auto* screenKey = engine::KeyListener::create();
        // The counter rises for the back key alone, so other keys released during a test leave it
        // unchanged.
        screenKey->setReleasedHandler([this](engine::KeyCode code, engine::Event*) {
            if (code == engine::KeyCode::Back) ++screenBacks;
        });
        events.addFixedListener(screenKey, 10);

        // The order of the names matters: the tests read buttons()[0] as OkBtn and buttons()[1] as
        // CloseBtn.
        popup = CSPopup::create(uitest::fixture("popup_basic.csb"), "Popup", {"OkBtn", "CloseBtn"});
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with a
        // null popup.
        ASSERT_NE(popup, nullptr);
        scene->addChild(popup);
        popup->setCommonButtonCallbackShort("OkBtn", [this](engine::Node*) { ++oks; });
    }

    CSPopup* popup = nullptr;
    int screenTouches = 0;
    int screenBacks = 0;
    int oks = 0;
    // OkBtn's place once it has arrived.
    const engine::Vec2 ok{200, 80};
};

TEST_F(CSPopupTest, ClosedAfterCreationWithTheNamedButtonsOnly) {
    EXPECT_FALSE(popup->isVisible());
    EXPECT_FALSE(popup->isOpen());
    EXPECT_EQ(popup->buttons().size(), 2u);
    for (auto* b : popup->buttons()) EXPECT_FALSE(b->isEnabled());
    // This point lies near the middle of where the open panel would stand, so the tap shows that a
    // closed popup lets input through even there.
    touches.tap(300, 160);
    EXPECT_EQ(screenTouches, 1) << "a closed popup takes no touches";
    // Must be in place before the two faulty names are looked up. It collects two misses,
    // NoSuchBtn and NoPanel; the layout file that does not load adds none.
    support::ExpectPathMisses misses;
    CSPopup* skipping =
        CSPopup::create(uitest::fixture("popup_basic.csb"), "Popup", {"OkBtn", "CloseBtn", "NoSuchBtn"});
    ASSERT_NE(skipping, nullptr);
    EXPECT_EQ(skipping->buttons().size(), 2u) << "a name that finds nothing is skipped";
    EXPECT_EQ(CSPopup::create(uitest::fixture("popup_basic.csb"), "NoPanel", {}), nullptr);
    EXPECT_EQ(CSPopup::create(uitest::fixture("nothing.csb"), "Popup", {}), nullptr);
    EXPECT_EQ(misses.misses().size(), 2u) << "the skipped button and the missing panel are reported";
}

TEST_F(CSPopupTest, ButtonsDoNothingInTheFirstThreeTenthsOfASecond) {
    popup->open();
    EXPECT_TRUE(popup->isVisible());
    frames.stepSeconds(0.2f);
    // At 0.2 s the buttons are still on their way, so both the final place and the current place
    // of OkBtn are tapped. Neither tap may count.
    touches.tap(ok);
    touches.tap(popup->buttons()[0]->position());
    EXPECT_EQ(oks, 0);
    // 0.2 + 0.15 = 0.35 s, just past the 0.3 s during which the buttons are locked.
    frames.stepSeconds(0.15f);
    for (auto* b : popup->buttons()) EXPECT_TRUE(b->isEnabled());
    EXPECT_EQ(popup->buttons()[0]->position(), ok);
    touches.tap(ok);
    EXPECT_EQ(oks, 1);
    // This covers the two early taps as well: a locked button does not let the touch fall through
    // to the screen.
    EXPECT_EQ(screenTouches, 0);
}

TEST_F(CSPopupTest, PanelDropsInFromAboveAndTheButtonsFromTheRight) {
    popup->open();
    // The panel's bottom edge starts at the top of the design area: 320 + 200 x 0.5.
    EXPECT_FLOAT_EQ(popup->panel()->positionY(), 420);
    // The design area is 568 wide and the button 100, so a centre at 568 + 50 = 618 puts its left
    // edge exactly on the right border, out of sight.
    EXPECT_FLOAT_EQ(popup->buttons()[0]->positionX(), 568 + 100 * 0.5f);
    frames.stepSeconds(0.6f);
    // The middle of the 568 x 320 design area, where the mask is centred too.
    EXPECT_EQ(popup->panel()->position(), engine::Vec2(284, 160));
    ASSERT_NE(popup->mask(), nullptr);
    EXPECT_EQ(popup->mask()->opacity(), CSPopup::kMaskOpacity);
    EXPECT_EQ(popup->mask()->position(), engine::Vec2(284, 160));
}

TEST_F(CSPopupTest, OpenPopupSwallowsEveryTouchAlsoOutsideThePanel) {
    popup->open();
    frames.stepSeconds(0.6f);
    // Both points are near opposite corners of the 568 x 320 area, away from the panel in the
    // middle.
    touches.tap(5, 5);
    touches.tap(560, 315);
    EXPECT_EQ(screenTouches, 0);
}

TEST_F(CSPopupTest, OpeningTwiceGivesOneDropAndOneMask) {
    popup->open();
    frames.stepSeconds(0.1f);
    // Read in the middle of the drop: a second open() that restarted the animation would put the
    // panel back at 420 and change this value.
    const float y = popup->panel()->positionY();
    popup->open();
    EXPECT_FLOAT_EQ(popup->panel()->positionY(), y);
    int masks = 0;
    // The comparison adds 1 for each child with the mask's name, so a second mask would show as 2.
    for (engine::Node* child : popup->children()) masks += child->name() == CSPopup::kMaskName;
    EXPECT_EQ(masks, 1);
}

TEST_F(CSPopupTest, BackKeyClosesOnlyWhenACloseButtonIsBound) {
    popup->open();
    frames.stepSeconds(0.6f);
    touches.back();
    EXPECT_TRUE(popup->isOpen());
    EXPECT_EQ(screenBacks, 1) << "without a back-key action the key goes to the screen";

    // One call binds both ways of closing: the button's touch and the back key.
    popup->setCloseButtonCallback("CloseBtn");
    touches.back();
    // The open state ends as soon as closing starts, while the popup stays visible until the panel
    // has left.
    EXPECT_FALSE(popup->isOpen());
    EXPECT_EQ(screenBacks, 1) << "the screen does not see the key the popup took";
    frames.stepSeconds(0.6f);
    EXPECT_FALSE(popup->isVisible());
    // Closed, the popup's key listener is off: the key goes to the screen again.
    touches.back();
    EXPECT_EQ(screenBacks, 2);
}

TEST_F(CSPopupTest, CloseRunsTheFollowUpAfterThePanelLeftThenTheClosedCallback) {
    std::vector<std::string> order;
    // Set before open() and kept apart from the follow-up given to close(), so that the test can
    // record the order of the two.
    popup->_closedCallback = [&](CSPopup* sender) {
        EXPECT_EQ(sender, popup);
        order.push_back("closed");
    };
    popup->open();
    frames.stepSeconds(0.6f);
    popup->close([&] { order.push_back("follow-up"); });
    // Tapped before any frame has passed: the buttons are locked by the call to close() itself,
    // not by the animation's first step.
    touches.tap(ok);
    EXPECT_EQ(oks, 0) << "no touch during the close animation";
    // The panel is still leaving at 0.4 s, so neither callback has run. The next 0.2 s bring the
    // total to 0.6 s and finish the sequence.
    frames.stepSeconds(0.4f);
    EXPECT_TRUE(order.empty());
    EXPECT_TRUE(popup->isVisible());
    frames.stepSeconds(0.2f);
    EXPECT_EQ(order, (std::vector<std::string>{"follow-up", "closed"}));
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(popup->mask(), nullptr) << "the mask faded and went";
    // The panel ends where a drop begins, ready for the next open().
    EXPECT_FLOAT_EQ(popup->panel()->positionY(), 420);

    popup->close();  // closed: ignored
    popup->open();
    frames.stepSeconds(0.6f);
    int masks = 0;
    for (engine::Node* child : popup->children()) masks += child->name() == CSPopup::kMaskName;
    EXPECT_EQ(masks, 1);
}

TEST_F(CSPopupTest, CloseButtonClosesAndRemoveAfterCloseRemoves) {
    popup->setCloseButtonCallback("CloseBtn");
    popup->open();
    frames.stepSeconds(0.6f);
    touches.tap(popup->buttons()[1]->position());
    EXPECT_FALSE(popup->isOpen());
    frames.stepSeconds(0.6f);
    EXPECT_EQ(popup->parent(), scene) << "a plain close keeps the popup in the tree";

    // The handle keeps the popup alive after it leaves the scene, so that parent() can still be
    // read below.
    engine::Handle<CSPopup> keep(popup);
    // Replaces the plain close bound above. The back key follows the new binding, as the removal
    // after touches.back() shows.
    popup->setButtonAsRemoveAfterClose("CloseBtn");
    int closed = 0;
    popup->_closedCallback = [&](CSPopup*) { ++closed; };
    popup->open();
    frames.stepSeconds(0.6f);
    touches.back();
    frames.stepSeconds(0.6f);
    EXPECT_EQ(popup->parent(), nullptr);
    EXPECT_EQ(closed, 1);
}

TEST_F(CSPopupTest, StoneBuyButtonTakesTheInstalledRoute) {
    int switches = 0;
    // The route is static and so shared by all popups. It is reset before the checks, since the
    // lambda refers to a local variable that ends with this test.
    CSPopup::setStoneShopRoute([&] { ++switches; });
    popup->setStoneBuyButtonCallback("OkBtn");
    popup->open();
    frames.stepSeconds(0.4f);
    touches.tap(ok);
    CSPopup::setStoneShopRoute(nullptr);
    EXPECT_EQ(switches, 1);
    EXPECT_EQ(oks, 0) << "the button's short touch is the route now";
    touches.tap(ok);  // no route installed: nothing happens
    EXPECT_EQ(switches, 1);
}

TEST_F(CSPopupTest, RemovedByItsOwnFollowUpWithoutAnyOtherHolder) {
    // Nothing but the scene holds the popup: the sequence must survive its removal.
    bool closed = false;
    // Records into a local variable because the popup may be gone once the sequence ends; after
    // the last step the pointer must not be used.
    popup->_closedCallback = [&](CSPopup*) { closed = true; };
    popup->setButtonAsRemoveAfterClose("CloseBtn");
    popup->open();
    frames.stepSeconds(0.6f);
    touches.back();
    frames.stepSeconds(0.6f);
    EXPECT_TRUE(closed);
    EXPECT_TRUE(scene->children().empty());
}

}  // namespace

namespace {

// Builds its popups inside the test, because each placement needs a fresh one without a parent.
class ErrorPopupPlacementTest : public uitest::UiFixture {
protected:
    CSPopup* makePopup() { return CSPopup::create(uitest::fixture("popup_basic.csb"), "Popup", {"OkBtn"}); }
};

// Error popups go onto the system error layer, above whatever is on it, in one of two places.
TEST_F(ErrorPopupPlacementTest, ErrorPopupsOpenOnTheSystemLayerAboveEverything) {
    // Between screens there is no layer: the scene on stage takes a failure's popup, so that the
    // player can answer it while the next screen still waits for its replies.
    SystemErrorLayer::destroyInstance();
    // A null popup is refused with false, also while there is no layer.
    EXPECT_FALSE(SystemErrorLayer::openPopup(nullptr));
    CSPopup* between = makePopup();
    ASSERT_TRUE(SystemErrorLayer::openPopup(between));
    EXPECT_EQ(between->parent(), engine::Director::shared().runningScene());
    EXPECT_TRUE(between->isOpen());
    // Takes the popup off the stage again before the layer cases begin.
    between->removeFromParent();

    // A 4:3 screen: the visible area is 568 x 426, the layer as tall, at the bottom.
    engine::Director::shared().setFrameSize(1024, 768);
    engine::Layer* layer = engine::Layer::create();
    // Read after the frame size has changed, so the layer gets the tall 568 x 426 area and not the
    // 568 x 320 one.
    layer->setContentSize(engine::Director::shared().visibleSize());
    scene->addChild(layer);
    SystemErrorLayer::createInstance();
    SystemErrorLayer::_instance->setLayer(layer);

    // Both placements give the same offset here: the area is 426 - 320 = 106 higher than the
    // design, and half of that is 53.
    const struct {
        const char* what;
        SystemErrorLayer::Placement placement;
        engine::Vec2 at;
    } cases[] = {
        {"centred on the screen", SystemErrorLayer::Placement::CentredOnScreen, {0, 53}},
        {"raised on a tall layer", SystemErrorLayer::Placement::RaisedOnTallLayer, {0, 53}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CSPopup* popup = makePopup();
        // Read before opening, because openPopup() raises the order relative to the value the
        // popup already had.
        const int z = popup->localZ();
        ASSERT_TRUE(SystemErrorLayer::openPopup(popup, c.placement));
        EXPECT_EQ(popup->parent(), layer);
        EXPECT_EQ(popup->localZ(), z + SystemErrorLayer::kZOrderRaise);
        EXPECT_TRUE(popup->isOpen());
        EXPECT_EQ(popup->position(), c.at);
    }

    // A layer that is not at the bottom of the screen keeps the popup where it stands.
    layer->setPosition(0, 10);
    CSPopup* popup = makePopup();
    ASSERT_TRUE(SystemErrorLayer::openPopup(popup, SystemErrorLayer::Placement::RaisedOnTallLayer));
    EXPECT_EQ(popup->position(), engine::Vec2(0, 0));
}

}  // namespace
