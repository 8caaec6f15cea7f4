/*
 * Runs small scenes of balls and boxes through the physics world and checks movement, contact
 * callbacks and the lifetime of bodies. The fixture makes a scene with downward gravity and hands
 * it to the director, and the simulation then advances only as a test steps frames. Category and
 * contact masks decide which pairs are reported, and the result of onContactBegin decides whether
 * the pair collides.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Director.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsContact.h"
#include "engine/physics/PhysicsScene.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace engine::physics;

namespace {

class PhysicsTest : public support::EngineFixture {
protected:
    PhysicsScene* scene = nullptr;

    void SetUp() override {
        EngineFixture::SetUp();
        scene = PhysicsScene::create();
        scene->physicsWorld()->setGravity({0, -9.8f});
        scene->physicsWorld()->setSpeed(7.0f);
        Director::shared().runWithScene(scene);
    }

    // Makes a static box. The anchor is in the middle, so the box reaches half its size to each
    // side of the centre: {100, 10} with {200, 20} covers y 0 to 20.
    Node* addBox(const Vec2& centre, const Size& size, int category, int contactTest) {
        Node* node = Node::create();
        node->setContentSize(size);
        node->setAnchor({0.5f, 0.5f});
        node->setPosition(centre);
        PhysicsBody* body = PhysicsBody::createBox(size);
        body->setDynamic(false);
        body->setCategoryBitmask(category);
        body->setContactTestBitmask(contactTest);
        body->attachTo(node);
        scene->addChild(node);
        return node;
    }

    // Makes a ball that is left dynamic. The node is 20 by 20 but the body is a circle of radius
    // 5, so contacts happen closer to the centre than the node's size suggests.
    Node* addBall(const Vec2& centre, int category, int contactTest) {
        Node* node = Node::create();
        node->setContentSize({20, 20});
        node->setAnchor({0.5f, 0.5f});
        node->setPosition(centre);
        PhysicsBody* body = PhysicsBody::createCircle(5);
        body->setMass(0.1f);
        body->setCategoryBitmask(category);
        body->setContactTestBitmask(contactTest);
        body->attachTo(node);
        scene->addChild(node);
        return node;
    }

    // The cast holds for nodes whose body was attached as a PhysicsBody, as both helpers above do.
    static PhysicsBody* bodyOf(Node* node) { return static_cast<PhysicsBody*>(node->physicsBody()); }
};

}  // namespace

TEST_F(PhysicsTest, DynamicBodiesFallAndStaticOnesStay) {
    Node* ball = addBall({100, 200}, 1, 0);
    Node* ground = addBox({284, 10}, {568, 20}, 2, 0);
    frames.step(5);
    EXPECT_LT(ball->positionY(), 200);
    EXPECT_LT(bodyOf(ball)->velocity().y, 0);
    EXPECT_EQ(ground->position(), Vec2(284, 10));
}

TEST_F(PhysicsTest, SteppingIsDeterministicForAFixedDt) {
    // Both runs build the same bodies in the same order, and the 60 heights are compared exactly,
    // without a tolerance.
    auto run = [this] {
        Node* ball = addBall({100, 200}, 1, 0);
        bodyOf(ball)->setVelocity({3, 20});
        addBox({284, 10}, {568, 20}, 2, 0);
        std::vector<float> ys;
        for (int i = 0; i < 60; ++i) {
            frames.step();
            ys.push_back(ball->positionY());
        }
        // The second run has to start in an empty world, so the nodes are removed and one more
        // frame lets their bodies leave it.
        scene->removeAllChildren();
        frames.step();
        return ys;
    };
    EXPECT_EQ(run(), run());
}

TEST_F(PhysicsTest, BeginDecidesWhetherTheCollisionIsResolved) {
    // The ball's test mask 6 is 2 + 4 and includes the ground's category 2, and the ground's test
    // mask 1 is the ball's category, so the pair is reported.
    Node* ball = addBall({100, 60}, 1, 6);
    addBox({100, 10}, {200, 20}, 2, 1);  // ground: collides
    int begins = 0;
    auto* listener = PhysicsContactListener::create();
    listener->onContactBegin = [&](PhysicsContact&) {
        ++begins;
        return true;
    };
    scene->physicsWorld()->addContactListener(listener, 1);
    frames.step(60);
    EXPECT_GE(begins, 1);
    // The ground's top is at 20, so a ball of radius 5 rests near 25.
    EXPECT_GT(ball->positionY(), 20);  // resting on the ground, not through it
}

TEST_F(PhysicsTest, ASensorLetsTheBodyThroughAndReportsTheSeparation) {
    Node* ball = addBall({100, 150}, 1, 6);
    addBox({100, 100}, {100, 20}, 4, 1);  // sensor
    std::vector<std::string> events;
    auto* listener = PhysicsContactListener::create();
    listener->onContactBegin = [&](PhysicsContact& c) {
        events.push_back("begin");
        return false;
    };
    listener->onContactSeparate = [&](PhysicsContact&) { events.push_back("separate"); };
    scene->physicsWorld()->addContactListener(listener, 1);
    // The sensor covers y 90 to 110. At 50 the ball's top is near 55, so the two have parted by
    // then.
    ASSERT_TRUE(frames.stepUntil([&] { return ball->positionY() < 50; }, 200));
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "separate"}));
}

TEST_F(PhysicsTest, ContactsNeedBothMasksToMatch) {
    addBall({100, 60}, 1, 2);
    addBox({100, 10}, {200, 20}, 2, 0);  // its test mask lacks the ball's category
    int begins = 0;
    auto* listener = PhysicsContactListener::create();
    // The comma expression counts the contact and then returns true.
    listener->onContactBegin = [&](PhysicsContact&) { return ++begins, true; };
    scene->physicsWorld()->addContactListener(listener, 1);
    frames.step(60);
    EXPECT_EQ(begins, 0);
}

TEST_F(PhysicsTest, BodiesLeaveTheWorldWithTheirNodes) {
    Node* ball = addBall({100, 200}, 1, 0);
    frames.step();
    EXPECT_EQ(scene->physicsWorld()->bodies().size(), 1u);
    ball->removeFromParent();
    // The world is looked at after another frame, when the removal has taken effect.
    frames.step();
    EXPECT_TRUE(scene->physicsWorld()->bodies().empty());
}
