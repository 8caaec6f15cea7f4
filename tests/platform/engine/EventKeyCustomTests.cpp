/*
 * Checks how the event dispatcher delivers key events and named custom events, how it keeps its
 * registrations, and how frame pixels become design points. The listeners write to a shared log
 * while the injector or a direct dispatch sends the events, and the order of the entries shows who
 * heard what. Node listeners follow the drawing order and the pause state of their nodes, while
 * fixed listeners go by their number, negative ones before the nodes and positive ones after.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/CustomEvent.h"
#include "engine/CustomListener.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/KeyListener.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "engine/TouchListener.h"
#include "RunningSceneFixture.h"
#include "support/TouchInjector.h"

using engine::CustomEvent;
using engine::Director;
using engine::Event;
using engine::EventDispatcher;
using engine::KeyCode;
using engine::KeyListener;
using engine::Node;
using engine::Scene;
using engine::Vec2;

namespace {

using Log = std::vector<std::string>;

class EventKeyCustomTest : public engine_test::RunningSceneFixture {
protected:
    EventDispatcher& events() { return Director::shared().eventDispatcher(); }

    Node* child(const std::string& name, int z = 0) {
        Node* n = Node::create();
        scene->addChild(n, z, name);
        return n;
    }

    // Only the release handler can stop propagation; a press passes on to the next listener even
    // when stops is set. The id is captured by value because the handlers run after this call has
    // returned.
    KeyListener* keys(const std::string& id, bool stops = false) {
        KeyListener* l = KeyListener::create();
        l->setPressedHandler([this, id](KeyCode, Event*) { log.push_back(id + ":down"); });
        l->setReleasedHandler([this, id, stops](KeyCode code, Event* e) {
            log.push_back(id + (code == KeyCode::Back ? ":back" : ":up"));
            if (stops) e->stopPropagation();
        });
        return l;
    }

    Log log;
    support::TouchInjector input;
};

}  // namespace

TEST_F(EventKeyCustomTest, TheBackKeyGoesFrontMostFirstAndStoppingPropagationEndsIt) {
    events().addNodeListener(keys("screen"), child("screen"));
    events().addNodeListener(keys("popup", true), child("popup", 10));
    events().addFixedListener(keys("app"), 1);

    input.back();
    // The press reaches all three listeners, but the popup stops the release, so neither the
    // screen nor the app acts on it.
    EXPECT_EQ(log, (Log{"popup:down", "screen:down", "app:down", "popup:back"}));

    log.clear();
    input.releaseKey(KeyCode::Enter);
    // A release is delivered without a press before it, and a key other than Back logs as up.
    EXPECT_EQ(log, (Log{"popup:up"}));
}

TEST_F(EventKeyCustomTest, KeyListenersFollowTheirNodesPauseAndTheGlobalSwitch) {
    Node* screen = child("screen");
    events().addNodeListener(keys("screen"), screen);
    screen->pause();
    input.releaseKey(KeyCode::Back);
    EXPECT_TRUE(log.empty());
    screen->resume();

    events().setEnabled(false);
    input.releaseKey(KeyCode::Back);
    EXPECT_TRUE(log.empty());
    events().setEnabled(true);
    input.releaseKey(KeyCode::Back);
    // Three releases were sent and one is logged: those sent during the pause or while switched
    // off are dropped, not kept for later.
    EXPECT_EQ(log, (Log{"screen:back"}));
}

TEST_F(EventKeyCustomTest, CustomEventsReachOnlyTheListenersOfTheirName) {
    int value = 42;
    void* seen = nullptr;
    events().addCustomListener("battle_end", [&](CustomEvent* e) {
        log.push_back("end:" + e->name());
        seen = e->userData();
    });
    events().addCustomListener("battle_start", [&](CustomEvent*) { log.push_back("start"); });
    // Added last but heard first, since -1 comes before the listener that was added without a
    // priority.
    events().addCustomListener("battle_end", [&](CustomEvent*) { log.push_back("end:early"); }, -1);

    events().dispatchCustom("battle_end", &value);
    EXPECT_EQ(log, (Log{"end:early", "end:battle_end"}));
    // The data arrives as the same pointer that was passed in, so the sender's object must live
    // through the dispatch.
    EXPECT_EQ(seen, &value);

    log.clear();
    events().dispatchCustom("battle_middle");
    EXPECT_TRUE(log.empty());

    events().removeCustomListeners("battle_end");
    events().dispatchCustom("battle_end");
    events().dispatchCustom("battle_start");
    EXPECT_EQ(log, (Log{"start"}));
    // The listener left is the one for battle_start; removal by name leaves other names alone.
    EXPECT_EQ(events().listenerCount(engine::EventKind::Custom), 1u);

    EXPECT_EQ(events().addCustomListener("", [](CustomEvent*) {}), nullptr);
}

TEST_F(EventKeyCustomTest, CustomListenersOnNodesFollowTheNodeAndPropagationCanStop) {
    Node* back = child("back");
    Node* front = child("front");
    auto* onBack = engine::CustomListener::create("tick", [&](CustomEvent*) { log.push_back("back"); });
    auto* onFront = engine::CustomListener::create("tick", [&](CustomEvent* e) {
        log.push_back("front");
        e->stopPropagation();
    });
    events().addNodeListener(onBack, back);
    // Both nodes have z 0, so the one added later is in front and hears the event first.
    events().addNodeListener(onFront, front);

    events().dispatchCustom("tick");
    EXPECT_EQ(log, (Log{"front"}));

    log.clear();
    // Pauses only the node's listeners, so its stop no longer keeps the event from the node
    // behind.
    events().pauseEventListenersForTarget(front);
    events().dispatchCustom("tick");
    EXPECT_EQ(log, (Log{"back"}));

    // A custom event dispatched from a touch callback is delivered at once.
    log.clear();
    events().resumeEventListenersForTarget(front);
    // Taken out for good, because once resumed it would stop the tick before the back listener
    // again.
    events().removeListener(onFront);
    auto* touch = engine::TouchListener::create();
    touch->setBeganHandler([&](engine::Touch*, Event*) {
        events().dispatchCustom("tick");
        log.push_back("touch");
        return true;
    });
    events().addFixedListener(touch, -1);
    input.tap(1, 1);
    // The entry of the tick comes before that of the touch, so the inner dispatch finished before
    // the callback went on.
    EXPECT_EQ(log, (Log{"back", "touch"}));
}

TEST_F(EventKeyCustomTest, RemovingEveryListenerOfAKindLeavesTheOthers) {
    events().addFixedListener(keys("k"), 1);
    events().addCustomListener("a", [](CustomEvent*) {});
    events().addCustomListener("b", [](CustomEvent*) {});
    // A listener without handlers still counts as registered, which is all this test needs.
    events().addFixedListener(engine::TouchListener::create(), -1);

    events().removeListenersOfKind(engine::EventKind::Custom);
    EXPECT_EQ(events().listenerCount(engine::EventKind::Custom), 0u);
    EXPECT_EQ(events().listenerCount(engine::EventKind::Key), 1u);
    EXPECT_EQ(events().listenerCount(engine::EventKind::Touch), 1u);

    events().removeAllListeners();
    EXPECT_EQ(events().listenerCount(engine::EventKind::Key), 0u);
    EXPECT_EQ(events().listenerCount(engine::EventKind::Touch), 0u);
}

TEST_F(EventKeyCustomTest, AListenerBelongsToOneRegistrationAtATime) {
    KeyListener* l = keys("k");
    EXPECT_TRUE(events().addFixedListener(l, 1));
    // The listener keeps its first registration: a refused call returns false and changes nothing,
    // so the count at the end is still 1. A null listener or a null node is refused as well.
    EXPECT_FALSE(events().addFixedListener(l, 2));
    EXPECT_FALSE(events().addNodeListener(l, child("n")));
    EXPECT_FALSE(events().addNodeListener(nullptr, child("m")));
    EXPECT_FALSE(events().addNodeListener(keys("x"), nullptr));
    EXPECT_EQ(events().listenerCount(engine::EventKind::Key), 1u);
}

TEST_F(EventKeyCustomTest, FramePixelsTurnIntoDesignPointsWithYUp) {
    struct Case {
        const char* what;
        engine::Size frame;
        Vec2 pixel;
        Vec2 point;
    };
    // A pixel is scaled by 568 over the frame width, and y is measured up from the bottom. In a
    // 1136 by 640 frame, pixel (568, 320) gives x 568 / 2 = 284 and y 320 - 320 / 2 = 160. In a
    // 1024 by 768 frame the visible height is 426, so the top edge lands there.
    const std::vector<Case> cases = {
        {"top-left corner of a 2x frame", {1136, 640}, {0, 0}, {0, 320}},
        {"bottom-right corner", {1136, 640}, {1136, 640}, {568, 0}},
        {"centre", {1136, 640}, {568, 320}, {284, 160}},
        {"a taller 4:3 frame keeps the width", {1024, 768}, {512, 768}, {284, 0}},
        {"and scales the height alike", {1024, 768}, {0, 0}, {0, 768 * 568.0f / 1024}},
    };
    auto& d = Director::shared();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        d.setFrameSize(c.frame.width, c.frame.height);
        // Set again after each frame size, so that the fit is worked out for the new frame.
        d.setDesignResolution(568, 320, engine::ResolutionPolicy::FixedWidth);
        EXPECT_TRUE(EventDispatcher::framePixelToDesign(c.pixel).nearlyEquals(c.point, 1e-3f));
    }
}

TEST_F(EventKeyCustomTest, AWindowClickReachesTheNodeUnderIt) {
    auto& d = Director::shared();
    d.setFrameSize(1136, 640);
    d.setDesignResolution(568, 320, engine::ResolutionPolicy::FixedWidth);
    Node* button = child("button");
    button->setContentSize({100, 40});
    button->setPosition(400, 40);  // design box x 400..500, y 40..80
    auto* l = engine::TouchListener::create();
    // The handler is called for both taps, so the hit test is its own work: the dispatcher does
    // not compare the touch with the node's box.
    l->setBeganHandler([&](engine::Touch* t, Event* e) {
        // Design (450, 50) less the button's position (400, 40) gives (50, 10), which is inside.
        // Design (450, 270) gives (50, 230), which is above the height of 40.
        Vec2 p = t->locationIn(e->currentTarget());
        bool inside = p.x >= 0 && p.y >= 0 && p.x <= 100 && p.y <= 40;
        log.push_back(inside ? "inside" : "outside");
        return inside;
    });
    events().addNodeListener(l, button);

    input.tapPixel(900, 540);  // design (450, 50)
    input.tapPixel(900, 100);  // design (450, 270)
    EXPECT_EQ(log, (Log{"inside", "outside"}));
}
