/*
 * Exercises the node tree: child order and lookup, path enumeration, transforms, cascading opacity
 * and colour, ownership, lifecycle hooks and visiting. Most tests build a small tree by hand and
 * query it directly, without a running scene; the lifecycle test needs one, because hooks fire on
 * adding a child only when the parent is already running. Nodes from create() are held by the
 * release pool until it drains, so a test that drains it must retain what it still uses.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/DrawList.h"
#include "engine/Node.h"
#include "engine/ReleasePool.h"
#include "engine/Scene.h"
#include "support/EngineFixture.h"

using engine::Node;
using engine::Vec2;

namespace {

class NodeTest : public support::EngineFixture {};

// Returns the child so that calls can be nested to build a deeper branch in one line.
Node* named(Node* parent, const std::string& name, int z = 0) {
    Node* n = Node::create();
    parent->addChild(n, z, name);
    return n;
}

std::vector<std::string> names(const std::vector<Node*>& nodes) {
    std::vector<std::string> out;
    for (auto* n : nodes) out.push_back(n->name());
    return out;
}

// A node that records its lifecycle hooks.
class Recorder : public Node {
public:
    // The log is borrowed, not owned, and every hook writes through it, so it has to be set before
    // the node enters a scene and must outlive the node.
    static Recorder* create(std::vector<std::string>* log, std::string id) {
        auto* r = engine::createObject<Recorder>();
        r->log_ = log;
        r->id_ = std::move(id);
        return r;
    }
    // Entering hooks log after Node's own work and exiting hooks log before it, so an entry is
    // written while the base class counts the node as entered.
    void onEnter() override { Node::onEnter(); log_->push_back(id_ + ":enter"); }
    void onEnterTransitionDidFinish() override { Node::onEnterTransitionDidFinish(); log_->push_back(id_ + ":finish"); }
    void onExitTransitionDidStart() override { log_->push_back(id_ + ":exitStart"); Node::onExitTransitionDidStart(); }
    void onExit() override { log_->push_back(id_ + ":exit"); Node::onExit(); }

private:
    std::vector<std::string>* log_ = nullptr;
    std::string id_;
};

}  // namespace

TEST_F(NodeTest, ChildrenSortByZThenInsertionOrder) {
    Node* root = Node::create();
    named(root, "b", 1);
    named(root, "a", -1);
    named(root, "c", 1);
    named(root, "d", 0);
    engine::DrawList list;
    root->visit(list, engine::Affine::identity());  // sorts
    // Z decides first: a (-1), then d (0), then b and c, which share 1 and keep the order they
    // were added in.
    EXPECT_EQ(names(root->children()), (std::vector<std::string>{"a", "d", "b", "c"}));

    root->reorderChild(root->childByName("b"), 1);  // re-raising moves it after its peers
    root->visit(list, engine::Affine::identity());
    EXPECT_EQ(names(root->children()), (std::vector<std::string>{"a", "d", "c", "b"}));
}

TEST_F(NodeTest, LookupByTagAndName) {
    Node* root = Node::create();
    Node* tagged = Node::create();
    // An integer as third argument is a tag, a string is a name.
    root->addChild(tagged, 0, 7);
    named(root, "x");
    EXPECT_EQ(root->childByTag(7), tagged);
    EXPECT_EQ(root->childByTag(8), nullptr);
    EXPECT_EQ(root->childByName("x")->name(), "x");
    root->removeChildByTag(7);
    EXPECT_EQ(root->childCount(), 1u);
    root->removeChildByName("x");
    EXPECT_EQ(root->childCount(), 0u);
}

TEST_F(NodeTest, EnumerateNamesPatternsAndPaths) {
    Node* root = Node::create();
    Node* layer = named(root, "Layer");
    Node* base = named(layer, "base");
    named(base, "actpt_after_time");
    named(base, "battery_lv1");
    named(base, "battery_lv2");
    Node* deep = named(named(root, "other"), "btn_ok");
    named(deep, "btn_ok");

    struct Case {
        std::string path;
        std::vector<std::string> expected;
    };
    // Slashes separate levels, each part may be a pattern, and a leading // searches at any depth.
    // That search also goes on below a match: the second btn_ok is a child of the first.
    const std::vector<Case> cases = {
        {"Layer", {"Layer"}},
        {"Layer/base/actpt_after_time", {"actpt_after_time"}},
        {"Layer/base/battery_lv.*", {"battery_lv1", "battery_lv2"}},
        {"//btn_.+", {"btn_ok", "btn_ok"}},
        {"//battery_lv2", {"battery_lv2"}},
        {"btn_ok", {}},  // not a direct child
        {"", {}},
    };
    for (const auto& c : cases) {
        std::vector<Node*> found;
        root->enumerateChildren(c.path, [&](Node* n) {
            found.push_back(n);
            // Returning false lets the walk go on, which is how the battery pattern yields both of
            // its nodes.
            return false;
        });
        EXPECT_EQ(names(found), c.expected) << c.path;
    }
    // With several matches, findChild gives the first one.
    EXPECT_EQ(root->findChild("Layer/base/battery_lv.*")->name(), "battery_lv1");
}

TEST_F(NodeTest, EnumerationSurvivesCallbacksThatRemoveNodes) {
    Node* root = Node::create();
    for (int i = 0; i < 5; ++i) named(root, "n");
    int seen = 0;
    root->enumerateChildren("n", [&](Node* n) {
        ++seen;
        // The first call already empties the root, so the remaining four calls get nodes that are
        // no longer its children.
        root->removeAllChildren();
        return false;
    });
    EXPECT_EQ(seen, 5);  // the walk continues over what it started with
    EXPECT_EQ(root->childCount(), 0u);
}

TEST_F(NodeTest, TransformsWithAnchorScaleAndRotation) {
    Node* parent = Node::create();
    parent->setPosition(100, 50);
    Node* child = Node::create();
    child->setContentSize({20, 10});
    child->setAnchor({0.5f, 0.5f});
    child->setPosition(10, 10);
    parent->addChild(child);

    // The anchor lies at (10, 5) inside the 20 x 10 child, and that point sits on the child's
    // position: (100 + 10, 50 + 10).
    EXPECT_TRUE(child->toWorldSpace({10, 5}).nearlyEquals({110, 60}));
    EXPECT_TRUE(child->toWorldSpaceFromAnchor({0, 0}).nearlyEquals({110, 60}));
    EXPECT_TRUE(child->toNodeSpace({110, 60}).nearlyEquals({10, 5}));

    child->setScale(2);
    // The box is in the parent's space: 40 x 20 around the anchor at (10, 10), hence an origin of
    // (10 - 20, 10 - 10).
    EXPECT_EQ(child->boundingBox(), engine::Rect(-10, 0, 40, 20));

    child->setScale(1);
    child->setRotation(90);  // clockwise: the node's +x points down the screen
    // The point is 10 to the right of the anchor. Turned clockwise it is 10 below, at y 60 - 10 =
    // 50; the wider tolerance absorbs the rounding of sine and cosine.
    EXPECT_TRUE(child->toWorldSpace({20, 5}).nearlyEquals({110, 50}, 1e-3f));

    child->setRotation(0);
    child->setAnchorIgnoredForPosition(true);
    // With the anchor ignored, the child's bottom-left corner is what sits on the position.
    EXPECT_TRUE(child->toWorldSpace({0, 0}).nearlyEquals({110, 60}));
}

TEST_F(NodeTest, OpacityAndColourCascadeOnlyWhenAsked) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    parent->setColor({255, 0, 0});
    child->setOpacity(128);
    EXPECT_EQ(child->displayedOpacity(), 128);
    // Turning the cascade on after the values were set must still update the child: 128 * 128 /
    // 255 is about 64.
    parent->setCascadeOpacity(true);
    parent->setCascadeColor(true);
    EXPECT_EQ(child->displayedOpacity(), 64);
    EXPECT_EQ(child->displayedColor(), engine::Color3(255, 0, 0));
}

TEST_F(NodeTest, UserObjectIsRetainedUntilReplaced) {
    Node* owner = Node::create();
    Node* object = Node::create();
    owner->setUserObject(object);
    // Without this the drain would free the owner, and the object with it. Afterwards the owner's
    // hold is the object's only reference, hence the count of 1.
    owner->retain();
    engine::ReleasePool::shared().drain();
    EXPECT_EQ(object->refCount(), 1);
    owner->setUserObject(nullptr);
    owner->release();
}

TEST_F(NodeTest, AddingToARunningParentEntersTheChild) {
    std::vector<std::string> log;
    auto* scene = engine::Scene::create();
    engine::Director::shared().runWithScene(scene);
    // The recorders go before the log does.
    struct Teardown {
        // Locals are destroyed in reverse order, so the director lets go of the scene while the
        // log still exists, and exit hooks can write to it.
        ~Teardown() { engine::Director::reset(); }
    } teardown;
    scene->addChild(Recorder::create(&log, "a"));
    EXPECT_EQ(log, (std::vector<std::string>{"a:enter", "a:finish"}));
    log.clear();
    scene->removeAllChildren();
    EXPECT_EQ(log, (std::vector<std::string>{"a:exitStart", "a:exit"}));
}

TEST_F(NodeTest, VisitSkipsHiddenSubtrees) {
    auto* layer = engine::ColorLayer::create({255, 0, 0, 255}, 10, 10);
    auto* hidden = engine::ColorLayer::create({0, 255, 0, 255}, 10, 10);
    hidden->setVisible(false);
    // This layer is visible itself; it is left out because its parent is hidden.
    hidden->addChild(engine::ColorLayer::create({0, 0, 255, 255}, 5, 5));
    layer->addChild(hidden);
    engine::DrawList list;
    layer->visit(list, engine::Affine::identity());
    ASSERT_EQ(list.size(), 1u);
    EXPECT_FLOAT_EQ(list.commands()[0].color.r, 1.0f);
}
