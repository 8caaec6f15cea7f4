/*
 * Checks which touch listeners hear a touch, in what order, and what happens when listeners, nodes
 * or scenes change in between. Helpers register listeners that log their id and the phase, the
 * injector sends the touches, and the log is compared with the expected sequence. A began is
 * offered down the line, fixed negative priorities first, then nodes from front to back, then
 * positive priorities. Only listeners that take it hear the rest of that touch, and a swallowing
 * taker ends the line.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "engine/TouchListener.h"
#include "RunningSceneFixture.h"
#include "support/TouchInjector.h"

using engine::Director;
using engine::Event;
using engine::EventDispatcher;
using engine::Node;
using engine::Scene;
using engine::Touch;
using engine::TouchListener;
using engine::Vec2;

namespace {

using Log = std::vector<std::string>;

// A running scene, a log of what the listeners heard, and the injector.
class EventTouchTest : public engine_test::RunningSceneFixture {
public:
    EventDispatcher& events() { return Director::shared().eventDispatcher(); }

    // The name matters: onNode uses it as the id in the log, so nodes with the same name could not
    // be told apart there.
    Node* child(Node* parent, const std::string& name, int z = 0) {
        Node* n = Node::create();
        parent->addChild(n, z, name);
        return n;
    }

    // A listener that logs "<id>:<phase>" and takes touches when `takes` says so.
    TouchListener* listener(const std::string& id, bool takes = true, bool swallows = false) {
        TouchListener* l = TouchListener::create();
        l->setSwallowsTouches(swallows);
        // The id and the answer are captured by value because the handler outlives this call. The
        // log is reached through the fixture, which must outlive the listener's last event.
        l->setBeganHandler([this, id, takes](Touch*, Event*) {
            log.push_back(id + ":began");
            return takes;
        });
        l->setMovedHandler([this, id](Touch*, Event*) { log.push_back(id + ":moved"); });
        l->setEndedHandler([this, id](Touch*, Event*) { log.push_back(id + ":ended"); });
        l->setCancelledHandler([this, id](Touch*, Event*) { log.push_back(id + ":cancelled"); });
        return l;
    }

    TouchListener* onNode(Node* node, bool takes = true, bool swallows = false) {
        TouchListener* l = listener(node->name(), takes, swallows);
        EXPECT_TRUE(events().addNodeListener(l, node));
        return l;
    }

    TouchListener* fixed(const std::string& id, int priority, bool takes = true, bool swallows = false) {
        TouchListener* l = listener(id, takes, swallows);
        EXPECT_TRUE(events().addFixedListener(l, priority));
        return l;
    }

    // The ids that heard the began of one tap, in order.
    Log beganOrder() {
        // Throws away what was logged so far and leaves the entries of its own tap behind, so a
        // test that reads the log directly afterwards has to clear it first.
        log.clear();
        touches.tap(10, 10);
        Log order;
        for (const auto& entry : log) {
            // The suffix ":began" has 6 characters, so "front:began" gives "front"; the entries of
            // the other phases are skipped.
            if (entry.ends_with(":began")) order.push_back(entry.substr(0, entry.size() - 6));
        }
        return order;
    }

    Log log;
    support::TouchInjector touches;
};

}  // namespace

TEST_F(EventTouchTest, SwallowingTouchEffectSlotIsReachedBeforeEveryNodeListener) {
    onNode(child(scene, "front", 10));
    fixed("effect", -1, true, true);

    touches.press(5, 5);
    touches.move(6, 6);
    touches.release();
    // Even z 10 does not bring a node listener ahead of a negative fixed priority, and since the
    // effect swallows, the node hears no phase at all.
    EXPECT_EQ(log, (Log{"effect:began", "effect:moved", "effect:ended"}));
}

TEST_F(EventTouchTest, NonSwallowingTouchEffectAndTheNodeListenerBothHearTheWholeTouch) {
    // The button swallows, but the effect comes before it in the line and has already taken the
    // touch.
    onNode(child(scene, "button"), true, true);
    fixed("effect", -1, true, false);

    touches.press(5, 5);
    touches.move(6, 6);
    touches.release();
    EXPECT_EQ(log, (Log{"effect:began", "button:began", "effect:moved", "button:moved", "effect:ended",
                        "button:ended"}));
}

TEST_F(EventTouchTest, ABeganAnsweringNoGetsNothingFurtherOfThatTouch) {
    Node* back = child(scene, "back");
    Node* front = child(scene, "front");
    // Set to swallow but answers no: swallowing works only for a touch that the listener takes, so
    // the back is still asked.
    onNode(front, false, true);
    TouchListener* taker = onNode(back, true, false);

    Vec2 start, previous, location;
    Node* target = nullptr;
    // Each move overwrites the values, so the checks see the second one: it went from (15, 25) to
    // (30, 40), while the start stays at the press.
    taker->setMovedHandler([&](Touch* t, Event* e) {
        log.push_back("back:moved");
        start = t->startLocation();
        previous = t->previousLocation();
        location = t->location();
        target = e->currentTarget();
    });

    touches.press(10, 20);
    touches.move(15, 25);
    touches.move(30, 40);
    touches.release();
    EXPECT_EQ(log, (Log{"front:began", "back:began", "back:moved", "back:moved", "back:ended"}));
    EXPECT_EQ(start, Vec2(10, 20));
    EXPECT_EQ(previous, Vec2(15, 25));
    EXPECT_EQ(location, Vec2(30, 40));
    EXPECT_EQ(target, back);

    // The next touch starts afresh: the front listener is asked again.
    EXPECT_EQ(beganOrder(), (Log{"front", "back"}));
}

TEST_F(EventTouchTest, NodeListenersHearFrontMostFirst) {
    struct Case {
        const char* what;
        std::function<void(EventTouchTest&, Node*)> build;
        Log expected;
    };
    const std::vector<Case> cases = {
        {"later siblings are in front",
         [](EventTouchTest& t, Node* root) {
             t.onNode(t.child(root, "a"));
             t.onNode(t.child(root, "b"));
             t.onNode(t.child(root, "c"));
         },
         {"c", "b", "a"}},
        {"higher z is in front whatever the insertion order",
         [](EventTouchTest& t, Node* root) {
             t.onNode(t.child(root, "high", 5));
             t.onNode(t.child(root, "low", -2));
             t.onNode(t.child(root, "mid", 0));
         },
         {"high", "mid", "low"}},
        {"children are drawn after their parent, negative z children before it",
         [](EventTouchTest& t, Node* root) {
             Node* parent = t.child(root, "parent");
             t.onNode(parent);
             // A negative z draws the child before its parent, so the parent lies in front and
             // hears first.
             t.onNode(t.child(parent, "under", -1));
             t.onNode(t.child(parent, "over", 0));
         },
         {"over", "parent", "under"}},
        {"a subtree is in front as a whole",
         [](EventTouchTest& t, Node* root) {
             Node* left = t.child(root, "left", 1);
             Node* right = t.child(root, "right", 0);
             // A z counts only among siblings: left at 1 is in front of right at 0, so its child
             // at -100 still comes before the other child at 100.
             t.onNode(t.child(left, "leftChild", -100));
             t.onNode(t.child(right, "rightChild", 100));
         },
         {"leftChild", "rightChild"}},
        {"reordering at the same z brings a node to the front before the next draw",
         [](EventTouchTest& t, Node* root) {
             Node* a = t.child(root, "a");
             t.onNode(a);
             t.onNode(t.child(root, "b"));
             // The same z again is not a no-op: the node moves behind its equals in drawing order,
             // which puts it in front of them.
             root->reorderChild(a, 0);
         },
         {"a", "b"}},
        {"two listeners on one node keep the order they were added in",
         [](EventTouchTest& t, Node* root) {
             Node* n = t.child(root, "n");
             t.onNode(n);
             // Made by hand because onNode would give it the node's name, and the two entries
             // would look the same.
             TouchListener* second = t.listener("n2");
             t.events().addNodeListener(second, n);
         },
         {"n", "n2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own root, removed again at the end, so that its listeners do not
        // answer the tap of the next case.
        Node* root = child(scene, "root");
        c.build(*this, root);
        EXPECT_EQ(beganOrder(), c.expected);
        root->removeFromParent();
    }
}

TEST_F(EventTouchTest, SwallowingStopsTheListenersBehind) {
    onNode(child(scene, "back"));
    onNode(child(scene, "middle"), true, true);
    onNode(child(scene, "front"));
    fixed("late", 1);

    touches.press(1, 1);
    touches.release();
    // The front comes before the swallowing middle and keeps the touch. Everything after the
    // middle is cut off, the fixed listener at 1 included.
    EXPECT_EQ(log, (Log{"front:began", "middle:began", "front:ended", "middle:ended"}));
}

TEST_F(EventTouchTest, StoppingPropagationEndsOneEventOnly) {
    onNode(child(scene, "back"));
    TouchListener* front = onNode(child(scene, "front"));
    front->setBeganHandler([&](Touch*, Event* e) {
        log.push_back("front:began");
        // Stopping the event does not refuse the touch: the handler still answers yes, so the
        // front gets the end.
        e->stopPropagation();
        return true;
    });
    touches.press(1, 1);
    touches.release();
    // The began stopped at the front, so the back never took the touch and hears nothing of it.
    EXPECT_EQ(log, (Log{"front:began", "front:ended"}));
}

TEST_F(EventTouchTest, FixedPrioritiesSurroundTheNodeListeners) {
    fixed("plus2", 2);
    fixed("plus1a", 1);
    onNode(child(scene, "node"));
    fixed("minus1", -1);
    fixed("minus5", -5);
    fixed("plus1b", 1);
    // Added out of order on purpose. The numbers decide, and the two listeners at 1 keep the order
    // in which they were added.
    EXPECT_EQ(beganOrder(), (Log{"minus5", "minus1", "node", "plus1a", "plus1b", "plus2"}));

    // 0 is the node listeners' own slot.
    EXPECT_FALSE(events().addFixedListener(listener("zero"), 0));
}

TEST_F(EventTouchTest, ANodeListenerGivenAFixedPriorityKeepsFollowingItsNode) {
    Node* a = child(scene, "a");
    Node* b = child(scene, "b");
    TouchListener* la = onNode(a);
    onNode(b);
    fixed("effect", -1);

    // Moves the listener out of the node slot to before the effect, since -2 comes before -1. Its
    // tie to the node stays, so the pause below still silences it.
    events().setFixedPriority(la, -2);
    EXPECT_EQ(beganOrder(), (Log{"a", "effect", "b"}));

    a->pause();
    EXPECT_EQ(beganOrder(), (Log{"effect", "b"}));
    a->resume();

    events().setFixedPriority(la, 0);
    // Back in the node slot it goes by drawing order again, and b, the later sibling, is in front
    // of a.
    EXPECT_EQ(beganOrder(), (Log{"effect", "b", "a"}));
}

TEST_F(EventTouchTest, PausingATargetRecursivelySilencesItsChildrenAndResumeRestoresThem) {
    Node* panel = child(scene, "panel");
    Node* button = child(panel, "button");
    Node* label = child(button, "label");
    onNode(panel);
    onNode(button);
    onNode(label);
    Node* other = child(scene, "other", -1);
    onNode(other);

    // Without recursion only the panel's own listener falls silent; its children go on hearing
    // touches.
    events().pauseEventListenersForTarget(panel, false);
    EXPECT_EQ(beganOrder(), (Log{"label", "button", "other"}));

    events().pauseEventListenersForTarget(panel, true);
    EXPECT_EQ(beganOrder(), (Log{"other"}));
    // The label is two levels down, so the pause goes through the whole subtree and not just the
    // direct children.
    EXPECT_TRUE(events().isTargetPaused(label));

    events().resumeEventListenersForTarget(panel, true);
    EXPECT_EQ(beganOrder(), (Log{"label", "button", "panel", "other"}));
}

TEST_F(EventTouchTest, ACoveredSceneHearsNothingUntilItIsEnteredAgain) {
    onNode(child(scene, "below"));
    Scene* cover = Scene::create();
    onNode(child(cover, "cover"));

    Director::shared().pushScene(cover);
    // The push takes effect with the next frame; until then the old scene is still the running
    // one.
    frames.step();
    EXPECT_EQ(beganOrder(), (Log{"cover"}));

    Director::shared().popScene();
    frames.step();
    EXPECT_EQ(beganOrder(), (Log{"below"}));
}

TEST_F(EventTouchTest, NodesOffStageHearNothingAndTheOverlayIsInFront) {
    Node* loose = Node::create();  // never added anywhere
    events().addNodeListener(listener("loose"), loose);
    Node* removed = child(scene, "removed");
    onNode(removed);
    // Keeps the node alive while it has no parent. The matching release comes after the scene has
    // taken it back.
    removed->retain();
    removed->removeFromParent(false);  // keeps its listener, but it is off the stage now
    onNode(child(scene, "inScene", 100));

    Node* overlay = Node::create();
    // The z of -100 shows that the overlay as a whole lies in front of the scene, even of a node
    // there at 100.
    onNode(child(overlay, "overlay", -100));
    Director::shared().setNotificationNode(overlay);
    // The overlay has no parent that would enter it, so the test makes both calls itself.
    overlay->onEnter();
    overlay->onEnterTransitionDidFinish();

    EXPECT_EQ(beganOrder(), (Log{"overlay", "inScene"}));

    // Put back, it hears again: removal without cleanup kept the listener.
    scene->addChild(removed);
    removed->release();
    // Added back at z 0, it lies behind the node at 100 and is therefore heard last.
    EXPECT_EQ(beganOrder(), (Log{"overlay", "inScene", "removed"}));
}

TEST_F(EventTouchTest, TheGlobalSwitchStopsEverythingAndATouchBegunWhileOffStaysUnheard) {
    onNode(child(scene, "node"));
    fixed("effect", -1);

    events().setEnabled(false);
    touches.press(1, 1);
    events().setEnabled(true);
    // The press went unheard, so no listener holds this touch, and its move and end have nobody to
    // go to although the dispatcher is on again.
    touches.move(2, 2);
    touches.release();
    EXPECT_TRUE(log.empty());

    EXPECT_EQ(beganOrder(), (Log{"effect", "node"}));
}

TEST_F(EventTouchTest, ADisabledListenerIsSkippedAndKeepsItsPlace) {
    onNode(child(scene, "back"));
    TouchListener* l = onNode(child(scene, "front"), true, true);
    l->setEnabled(false);
    // A disabled listener does not swallow either, so the touch gets through to the back.
    EXPECT_EQ(beganOrder(), (Log{"back"}));
    l->setEnabled(true);
    // Enabled again, it is in front without being registered anew, and its swallowing hides the
    // back once more.
    EXPECT_EQ(beganOrder(), (Log{"front"}));
}

TEST_F(EventTouchTest, ListenersAddedDuringADispatchHearFromTheNextTouch) {
    Node* node = child(scene, "node");
    TouchListener* adder = onNode(node);
    adder->setBeganHandler([&](Touch*, Event*) {
        log.push_back("adder:began");
        // Priority 1 comes after the node, so this listener would still be ahead in the line of
        // the current touch; it must not be called for it.
        events().addFixedListener(listener("added", true), 1);
        // The handler is replaced while its own call is still running, and that call must be able
        // to return its answer afterwards.
        adder->setBeganHandler([&](Touch*, Event*) {  // replaces itself while it runs
            log.push_back("adder:again");
            return false;
        });
        return true;
    });

    EXPECT_EQ(beganOrder(), (Log{"adder"}));
    log.clear();
    touches.tap(1, 1);
    // The new handler answers no, so the adder hears no end this time, while the added listener
    // takes the touch.
    EXPECT_EQ(log, (Log{"adder:again", "added:began", "added:ended"}));
}

TEST_F(EventTouchTest, ListenersRemovedDuringADispatchHearNothingMore) {
    // The handle keeps the listener alive after its removal, so that its state can still be read
    // below.
    engine::Handle<TouchListener> back = onNode(child(scene, "back"));
    TouchListener* front = onNode(child(scene, "front"));
    front->setBeganHandler([&](Touch*, Event*) {
        log.push_back("front:began");
        // The back is next in line for this same touch, so the removal must count within the
        // running dispatch and not only from the next one on.
        events().removeListener(back.get());
        return true;
    });
    touches.press(1, 1);
    touches.release();
    EXPECT_EQ(log, (Log{"front:began", "front:ended"}));
    EXPECT_FALSE(back->isRegistered());

    // A swallowing listener that removes itself while taking the touch neither holds nor
    // swallows it.
    log.clear();
    Node* closer = child(scene, "closer");
    TouchListener* self = listener("closer", true, true);
    self->setBeganHandler([&, self](Touch*, Event*) {
        log.push_back("closer:began");
        // After this the yes below has no effect: the touch passes on to the front, and no end is
        // logged for the closer.
        events().removeListener(self);
        return true;
    });
    events().addNodeListener(self, closer);
    touches.press(1, 1);
    touches.release();
    EXPECT_EQ(log, (Log{"closer:began", "front:began", "front:ended"}));
}

TEST_F(EventTouchTest, ANodeThatRemovesItselfStaysAliveUntilItsCallbackReturns) {
    Node* popup = child(scene, "popup");
    // The handle lets the listener outlive the popup, so that its registration can be checked
    // after the node has gone.
    engine::Handle<TouchListener> l = onNode(popup);
    frames.step();  // the release pool lets go: the scene holds the popup's only reference
    // If anything else held the popup, it would survive its removal anyway and the test would
    // prove nothing.
    ASSERT_EQ(popup->refCount(), 1);
    std::string seen;
    l->setBeganHandler([&](Touch*, Event* e) {
        popup->removeFromParent();  // the scene held the only reference
        // Reads the node after its last outside reference has gone, which works only because the
        // dispatch holds one of its own during the callback.
        seen = e->currentTarget()->name();
        return true;
    });
    touches.press(1, 1);
    EXPECT_EQ(seen, "popup");
    EXPECT_FALSE(l->isRegistered());
    EXPECT_EQ(events().listenerCount(engine::EventKind::Touch), 0u);
    // The only taker of this touch is gone by now; the end must pass without reaching for the dead
    // node.
    touches.release();
    frames.step();
}

TEST_F(EventTouchTest, RemovingListenersByTargetAndByDestruction) {
    Node* panel = child(scene, "panel");
    Node* button = child(panel, "button");
    onNode(panel);
    onNode(button);
    fixed("effect", -1);
    EXPECT_EQ(events().listenerCount(engine::EventKind::Touch), 3u);

    events().removeEventListenersForTarget(panel, false);
    EXPECT_EQ(beganOrder(), (Log{"effect", "button"}));
    // Gives the panel a listener again, so that the recursive removal has one to take from the
    // parent as well as from the child.
    onNode(panel);
    events().removeEventListenersForTarget(panel, true);
    EXPECT_EQ(beganOrder(), (Log{"effect"}));

    Node* gone = child(scene, "gone");
    onNode(gone);
    gone->removeFromParent();  // cleanup and the last reference
    // Only the fixed effect is left, since it belongs to no node.
    EXPECT_EQ(events().listenerCount(engine::EventKind::Touch), 1u);
}

TEST_F(EventTouchTest, ANewTouchOnABusyIdCancelsTheOldOneAndCancelAllEndsEveryTouch) {
    onNode(child(scene, "node"));
    events().handleTouch(engine::TouchPhase::Began, 7, {1, 1});
    // The same id again without an end in between: the old touch is cancelled before the new one
    // begins, so no listener holds two touches under one id.
    events().handleTouch(engine::TouchPhase::Began, 7, {2, 2});
    EXPECT_EQ(log, (Log{"node:began", "node:cancelled", "node:began"}));

    log.clear();
    // Touch 7 is still held, so this second id makes two touches at once, and cancelling
    // everything logs two cancels.
    touches.press(5, 5, 1);
    events().cancelAllTouches();
    EXPECT_EQ(log, (Log{"node:began", "node:cancelled", "node:cancelled"}));
    EXPECT_EQ(events().activeTouchCount(), 0u);

    // Moves and ends of touches nobody began are ignored.
    log.clear();
    events().handleTouch(engine::TouchPhase::Ended, 9, {1, 1});
    EXPECT_TRUE(log.empty());
}

TEST_F(EventTouchTest, TouchLocationInANodesSpace) {
    Node* node = child(scene, "node");
    node->setContentSize({100, 50});
    node->setAnchor({0.5f, 0.5f});
    node->setPosition(200, 100);
    node->setScale(2);
    TouchListener* l = onNode(node);
    Vec2 local;
    l->setBeganHandler([&](Touch* t, Event* e) {
        // The centre of the node lies at its position (200, 100), since the anchor is in the
        // middle. In the node's own space that is half of 100 by 50, so (50, 25): the scale of 2
        // does not show in local points.
        local = t->locationIn(e->currentTarget());
        return true;
    });
    touches.tapNode(node);
    EXPECT_TRUE(local.nearlyEquals({50, 25}));
}

namespace {

// The touch log names each listener that took a touch and the one that swallowed it, so that a
// control covered by another listener shows at once.
TEST_F(EventTouchTest, TheTouchLogNamesWhoTookAndWhoSwallowedEachTouch) {
    Node* back = child(Director::shared().runningScene(), "button", 1);
    Node* front = child(Director::shared().runningScene(), "cover", 2);
    onNode(back);
    // In front of the button and swallowing, so the button must be missing from the log line.
    onNode(front, true, true);
    Node* passing = child(Director::shared().runningScene(), "glass", 3);
    onNode(passing, false);
    std::vector<std::string> lines;
    // The sink writes to a local vector, so it has to be taken away again before this test
    // returns. Lines of other areas are left out of the count.
    engine::Log::setSink([&](engine::LogLevel, const std::string& area, const std::string& text) {
        if (area == EventDispatcher::kTouchLogArea) lines.push_back(text);
    });
    touches.tap(10, 10);
    EXPECT_TRUE(lines.empty()) << "quiet unless asked for";
    engine::Log::enableArea(EventDispatcher::kTouchLogArea);
    touches.tap(10, 10);
    // Answers no, as the glass does. With the listeners of the other two nodes removed, the last
    // tap finds no taker and gives the second kind of line.
    fixed("effect", -1, false);
    events().removeEventListenersForTarget(front);
    events().removeEventListenersForTarget(back);
    touches.tap(20, 20);
    engine::Log::disableAreas();
    engine::Log::setSink({});
    // Two taps were made with the area enabled, and each gives one line however many listeners
    // were asked. Fatal, because both lines are indexed below.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("(10.0"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("engine::Node \"cover\" swallowed it"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[0].find("button"), std::string::npos) << "the covered one hears nothing";
    EXPECT_EQ(lines[0].find("glass"), std::string::npos) << "one that let the touch go took nothing";
    EXPECT_NE(lines[1].find("nobody took it"), std::string::npos) << lines[1];
}

}  // namespace
