/*
 * Changes the node tree from inside its own callbacks and checks that hooks still run once, in the
 * expected order, with the expected children left. A table of cases drives the main test: build
 * puts p, a and b together, arrange plants an action in a hook, act sets off the change, and the
 * log and p's children are compared with the table. The pool is drained beforehand so that it
 * cannot hide a node that is freed too early. Other tests cover joining again after a removal,
 * refused adds and an add from a second thread.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/Director.h"
#include "engine/Invoke.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ReleasePool.h"
#include "engine/Scene.h"
#include "engine/Series.h"
#include "engine/TouchListener.h"
#include "engine/Wait.h"
#include "support/RunningSceneFixture.h"
#include "support/TouchInjector.h"

using engine::Node;

namespace {

using Log = std::vector<std::string>;

// A node that writes each lifecycle hook it hears to a shared log, and can be told to do
// something inside a hook, before or after the base hook runs.
class Hooked : public Node {
public:
    using Action = std::function<void(Hooked*)>;

    // The node keeps a bare pointer to the log, so the log has to outlive the last hook the node
    // hears. The id doubles as the node's name, which childrenOfP reads back.
    static Hooked* create(Log* log, std::string id) {
        auto* node = engine::createObject<Hooked>();
        node->log_ = log;
        node->id_ = std::move(id);
        node->setName(node->id_);
        return node;
    }

    void onEnter() override { hook("enter", onEnterDo, [this] { Node::onEnter(); }); }
    void onEnterTransitionDidFinish() override {
        hook("finish", nullptr, [this] { Node::onEnterTransitionDidFinish(); });
    }
    void onExitTransitionDidStart() override {
        hook("exitStart", nullptr, [this] { Node::onExitTransitionDidStart(); });
    }
    void onExit() override { hook("exit", onExitDo, [this] { Node::onExit(); }); }
    void update(float) override {
        // A copy: the action may clear itself.
        if (Action action = onUpdateDo) action(this);
    }

    Action onEnterDo;
    Action onExitDo;
    Action onUpdateDo;
    // Applies to onEnterDo and onExitDo alike; update does not read it.
    bool actsAfterBase = false;

private:
    // Logs before anything else, so hooks set off by the action appear after the hook they came
    // from. The action is taken by reference and looked at again after base(), so the node has to
    // live until this returns, and an action must not replace the member it is running from.
    void hook(const char* name, const Action& action, const std::function<void()>& base) {
        log_->push_back(id_ + ":" + name);
        if (action && !actsAfterBase) action(this);
        base();
        if (action && actsAfterBase) action(this);
    }

    Log* log_ = nullptr;
    std::string id_;
};

// A scene running a parent "p" with the children "a" and "b" (either may stay out), the
// release pool drained, so that the tree's references are the only ones on a and b: a node freed
// too early shows up under the sanitizer. The test keeps p, to read its children afterwards.
struct Tree {
    Log log;
    engine::Scene* scene = nullptr;
    Hooked* p = nullptr;
    Hooked* a = nullptr;
    Hooked* b = nullptr;
    // Keeps p alive when a case takes it off the scene, since childrenOfP reads it afterwards.
    engine::Handle<Hooked> keepP;

    void build(engine::Scene* running, bool aOnStage, bool bOnStage) {
        scene = running;
        p = Hooked::create(&log, "p");
        a = Hooked::create(&log, "a");
        b = Hooked::create(&log, "b");
        keepP = p;
        scene->addChild(p);
        if (aOnStage) p->addChild(a);
        if (bOnStage) p->addChild(b);
        // Kept by the test until the case acts, for the nodes that are not on stage yet.
        if (!aOnStage) a->retain();
        if (!bOnStage) b->retain();
        // By now each node has an owner besides the pool: the scene, p or the test's own retain.
        // Draining before that would free a node that is not on stage yet.
        engine::ReleasePool::shared().drain();
        // Forgets what the nodes heard while the tree was built, so a case starts with an empty
        // log.
        log.clear();
    }
    // Adds a node kept by the test so far, handing the test's reference to the tree.
    static void adopt(Node* parent, Node* child) {
        // The add comes first, because the test's reference may be the only one until the parent
        // has taken its own. If the child removes itself while entering, the release frees it, so
        // it must not be used after this.
        parent->addChild(child);
        child->release();
    }
    std::vector<std::string> childrenOfP() const {
        std::vector<std::string> names;
        for (Node* child : p->children()) names.push_back(child->name());
        return names;
    }
};

// One row of the table. The arrange step may be null and runs before act; heard is the complete
// log from act onwards, and both lists are compared in order.
struct Case {
    const char* what;
    bool aOnStage;
    bool bOnStage;
    std::function<void(Tree&)> arrange;
    std::function<void(Tree&, support::FrameStepper&, support::TouchInjector&)> act;
    Log heard;
    std::vector<std::string> left;  // p's children afterwards
};

// Serves as a hook action and as the change made by other callbacks. The write of the tag after
// the removal is the actual check: if removeFromParent had freed the node, the sanitizer would
// report it here.
void removeSelf(Hooked* node) {
    node->removeFromParent();
    // Still alive to the end of its own hook.
    node->setTag(7);
}

std::vector<Case> cases() {
    auto byRemoving = [](Tree& t, auto&, auto&) { t.p->removeChild(t.a); };
    auto byLeaving = [](Tree& t, auto&, auto&) { t.scene->removeChild(t.p); };
    // A subtree that leaves together hears exitStart from the parent down, and then exit in the
    // same order. The list also holds when a's onExit removes b halfway, because b must still hear
    // its own exit once.
    const Log bothExitWithParent{"p:exitStart", "a:exitStart", "b:exitStart", "p:exit", "a:exit", "b:exit"};
    auto removesSelf = [](Tree& t) { t.a->onExitDo = removeSelf; };
    auto removesSibling = [](Tree& t) {
        Hooked* b = t.b;
        t.a->onExitDo = [b](Hooked*) { b->removeFromParent(); };
    };
    // A touch listener on `a` whose press runs `then` and takes the touch.
    auto pressRuns = [](std::function<void(Tree&)> then) {
        // The change is copied into the returned function, since the parameter is gone by the time
        // the case runs. The tree can be held by reference, as it lives until the case is over.
        return [then](Tree& t, auto& frames, support::TouchInjector& touches) {
            t.a->setContentSize({50, 50});
            engine::TouchListener* listener = engine::TouchListener::create();
            listener->setBeganHandler([&t, then](engine::Touch*, engine::Event*) {
                then(t);
                return true;
            });
            engine::Director::shared().eventDispatcher().addNodeListener(listener, t.a);
            touches.press(10, 10);
            // The touch ends after its listener's node may already have left the tree, so this
            // also checks that the dispatcher copes with that.
            touches.release();
            frames.step();
        };
    };
    auto selfAway = [](Tree& t) { removeSelf(t.a); };
    auto siblingAway = [](Tree& t) { t.b->removeFromParent(); };
    auto afterAnAction = [](std::function<void(Tree&)> then) {
        return [then](Tree& t, support::FrameStepper& frames, auto&) {
            // The change happens inside the running action, as the last part of the series. Five
            // frames have to cover the 0.1 s wait and the call behind it.
            t.a->runAction(engine::Series::create(
                {engine::Wait::create(0.1f), engine::Invoke::create([&t, then] { then(t); })}));
            frames.step(5);
        };
    };
    auto inAScheduledCall = [](std::function<void(Tree&)> then) {
        return [then](Tree& t, support::FrameStepper& frames, auto&) {
            // The change is made while the scheduler is calling back, which is the moment under
            // test.
            t.a->scheduleOnce([&t, then](float) { then(t); }, 0, "change");
            frames.step(2);
        };
    };
    auto inItsUpdate = [](std::function<void(Tree&)> then) {
        return [then](Tree& t, support::FrameStepper& frames, auto&) {
            t.a->onUpdateDo = [&t, then](Hooked* self) {
                // Cleared first, so the change is made once although two frames run. The function
                // being executed is the copy held by update, so its captures stay valid after this
                // line.
                self->onUpdateDo = nullptr;
                then(t);
            };
            t.a->scheduleUpdate();
            frames.step(2);
        };
    };

    // The fields follow Case: description, a on stage, b on stage, arrange, act, heard, left. In
    // the first row act removes a, and a's onExit calls removeFromParent during that removal; a
    // must still hear exitStart and exit once, and b must stay.
    return {
        {"its onExit removes itself while it is being removed", true, true, removesSelf, byRemoving,
         {"a:exitStart", "a:exit"}, {"b"}},
        {"its onExit removes itself, after the base hook", true, true,
         [](Tree& t) {
             t.a->onExitDo = removeSelf;
             // Moves the nested removal behind the base onExit; the expected log stays the same as
             // when it comes before.
             t.a->actsAfterBase = true;
         },
         byRemoving, {"a:exitStart", "a:exit"}, {"b"}},
        {"its onExit removes itself twice", true, true,
         [](Tree& t) {
             t.a->onExitDo = [](Hooked* self) {
                 // Read before the first removeChild, as a removed node has no parent. The hook
                 // relies on the parent still being set while onExit runs, and neither call may
                 // start the exit hooks again.
                 Node* parent = self->parent();
                 parent->removeChild(self);
                 parent->removeChild(self);
             };
         },
         byRemoving, {"a:exitStart", "a:exit"}, {"b"}},
        {"its onExit removes itself while its parent leaves the stage", true, true, removesSelf, byLeaving,
         bothExitWithParent, {"b"}},
        {"its onExit removes a sibling still on stage", true, true, removesSibling, byRemoving,
         {"a:exitStart", "a:exit", "b:exitStart", "b:exit"}, {}},
        {"its onExit removes a sibling while their parent leaves the stage", true, true, removesSibling,
         byLeaving, bothExitWithParent, {"a"}},
        {"its onExit removes a sibling while the parent removes all children", true, true, removesSibling,
         [](Tree& t, auto&, auto&) { t.p->removeAllChildren(); }, {"a:exitStart", "a:exit", "b:exitStart", "b:exit"},
         {}},
        {"its onEnter removes itself as it joins a running parent", false, true,
         [](Tree& t) { t.a->onEnterDo = removeSelf; }, [](Tree& t, auto&, auto&) { Tree::adopt(t.p, t.a); },
         {"a:enter", "a:exitStart", "a:exit"}, {"b"}},
        {"its onEnter removes itself after the base hook", false, true,
         [](Tree& t) {
             t.a->onEnterDo = removeSelf;
             // The node enters through the base hook and then leaves at once. It hears no finish,
             // being off the stage before that hook is due.
             t.a->actsAfterBase = true;
         },
         [](Tree& t, auto&, auto&) { Tree::adopt(t.p, t.a); }, {"a:enter", "a:exitStart", "a:exit"}, {"b"}},
        {"its onEnter removes a sibling on stage", false, true,
         [](Tree& t) {
             Hooked* b = t.b;
             // b leaves from inside a's entering, so its two exit hooks fall between a:enter and
             // a:finish, and a itself still gets to finish.
             t.a->onEnterDo = [b](Hooked*) { b->removeFromParent(); };
         },
         [](Tree& t, auto&, auto&) { Tree::adopt(t.p, t.a); }, {"a:enter", "b:exitStart", "b:exit", "a:finish"},
         {"a"}},
        {"its onEnter removes a sibling that has not entered yet", true, true,
         [](Tree& t) {
             // Takes p off the scene so that act can bring it back and make the children enter.
             // The tree's handle keeps it alive in between.
             t.scene->removeChild(t.p, false);
             Hooked* b = t.b;
             // b is removed before the entering reaches it, so it hears neither an enter nor an
             // exit.
             t.a->onEnterDo = [b](Hooked*) { b->removeFromParent(); };
             // Drops the exits caused by this preparation.
             t.log.clear();
         },
         [](Tree& t, auto&, auto&) { t.scene->addChild(t.p); }, {"p:enter", "a:enter", "p:finish", "a:finish"},
         {"a"}},
        {"its onEnter adds a sibling to the entering parent", true, false,
         [](Tree& t) {
             t.scene->removeChild(t.p, false);
             Hooked* b = t.b;
             // b joins while p is entering, so it enters and finishes at once, ahead of p:finish.
             // As p goes on through its children, it must not make b enter or finish a second
             // time.
             t.a->onEnterDo = [b](Hooked* self) { Tree::adopt(self->parent(), b); };
             t.log.clear();
         },
         [](Tree& t, auto&, auto&) { t.scene->addChild(t.p); },
         {"p:enter", "a:enter", "b:enter", "b:finish", "p:finish", "a:finish"}, {"a", "b"}},
        {"its touch callback removes it", true, true, nullptr, pressRuns(selfAway), {"a:exitStart", "a:exit"},
         {"b"}},
        {"its touch callback removes a sibling", true, true, nullptr, pressRuns(siblingAway),
         {"b:exitStart", "b:exit"}, {"a"}},
        {"its action's end removes it", true, true, nullptr, afterAnAction(selfAway), {"a:exitStart", "a:exit"},
         {"b"}},
        {"its action's end removes a sibling", true, true, nullptr, afterAnAction(siblingAway),
         {"b:exitStart", "b:exit"}, {"a"}},
        {"its scheduled callback removes it", true, true, nullptr, inAScheduledCall(selfAway),
         {"a:exitStart", "a:exit"}, {"b"}},
        {"its scheduled callback removes a sibling", true, true, nullptr, inAScheduledCall(siblingAway),
         {"b:exitStart", "b:exit"}, {"a"}},
        {"its per-frame update removes it", true, true, nullptr, inItsUpdate(selfAway), {"a:exitStart", "a:exit"},
         {"b"}},
        {"its per-frame update removes a sibling", true, true, nullptr, inItsUpdate(siblingAway),
         {"b:exitStart", "b:exit"}, {"a"}},
    };
}

class TreeChangeTest : public support::RunningSceneFixture {
protected:
    support::TouchInjector touches;
};

}  // namespace

// Each hook of each node runs once, the tree ends as the removals say, and nothing is used after
// it is freed (the sanitizer build checks that last part).
TEST_F(TreeChangeTest, HooksThatChangeTheTreeRunOnceEach) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.what);
        Tree tree;
        tree.build(scene, c.aOnStage, c.bOnStage);
        if (c.arrange) c.arrange(tree);
        c.act(tree, frames, touches);
        // Two more frames, so that a hook run late or twice would still reach the log.
        frames.step(2);
        EXPECT_EQ(tree.log, c.heard);
        EXPECT_EQ(tree.childrenOfP(), c.left);
        // Has to happen while the tree exists, because nodes still on stage write their exits to
        // its log.
        scene->removeAllChildren();
        frames.step();
    }
}

TEST_F(TreeChangeTest, ARemovedNodeIsNoLongerRunningAndCanJoinAgain) {
    Log log;
    Hooked* a = Hooked::create(&log, "a");
    a->onExitDo = removeSelf;
    scene->addChild(a);
    // The test needs a reference of its own, as the scene gives up its reference on removal and
    // the node is used again afterwards.
    engine::Handle<Hooked> keep(a);
    scene->removeChild(a);
    EXPECT_FALSE(a->isRunning());
    EXPECT_EQ(a->parent(), nullptr);
    a->onExitDo = nullptr;
    log.clear();
    scene->addChild(a);
    EXPECT_EQ(log, (Log{"a:enter", "a:finish"})) << "a new entering hears its hooks again";
    EXPECT_TRUE(a->isRunning());
    scene->removeChild(a);  // while the log is still there to hear it
}

TEST_F(TreeChangeTest, RefusedAddsSayWhatWasRefused) {
    std::vector<std::string> lines;
    // engine::Log is the engine's logger, not the list of hooks named Log above. Lines from other
    // areas are left out, so the count below covers the tree's own messages.
    engine::Log::setSink([&lines](engine::LogLevel, const std::string& area, const std::string& text) {
        if (area == "node") lines.push_back(text);
    });
    Node* parent = Node::create();
    parent->setName("parent");
    Node* child = Node::create();
    child->setName("child");
    parent->addChild(child);
    Node* other = Node::create();

    struct Refusal {
        const char* what;
        std::function<void()> add;
        const char* says;
    };
    // Each text is a part of the expected line. The third row passes "again" so that the check of
    // the child's name at the end would notice an add that renames before it refuses.
    const std::vector<Refusal> refusals = {
        {"a null child", [&] { parent->addChild(nullptr); }, "addChild on \"parent\" refused a null child"},
        {"the node itself", [&] { parent->addChild(parent, 0, 3); }, "refused the node itself"},
        {"a child it already has", [&] { parent->addChild(child, 1, "again"); }, "refused a child it already has"},
        {"a child of another node", [&] { other->addChild(child); }, "refused a child of another node (\"child\")"},
        {"its own ancestor", [&] { child->addChild(parent); }, "refused one of its own ancestors (\"parent\")"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.what);
        lines.clear();
        r.add();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(r.says), std::string::npos) << lines[0];
    }
    engine::Log::setSink(nullptr);
    // Adding the same child twice would have made this 2.
    EXPECT_EQ(parent->childCount(), 1u);
    EXPECT_EQ(child->name(), "child") << "a refused add changes nothing";
    EXPECT_EQ(child->parent(), parent);
}

#ifndef NDEBUG
TEST_F(TreeChangeTest, ACallIntoTheTreeFromAnotherThreadStopsTheProcess) {
    // The threadsafe style starts the test binary again for the death test rather than carrying on
    // from a plain fork, which would keep just the calling thread.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The process has to die inside addChild on the worker, with this message in its error output.
    // If the call returned, the join would complete and the test would fail because nothing died.
    EXPECT_DEATH(
        {
            Node* parent = Node::create();
            Node* child = Node::create();
            std::thread worker([&] { parent->addChild(child); });
            worker.join();
        },
        "Node::addChild called off the main thread");
}
#endif
