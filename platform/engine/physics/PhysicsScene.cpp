#include "engine/physics/PhysicsScene.h"

#include <climits>

#include "engine/physics/PhysicsContact.h"

namespace engine::physics {

PhysicsContactListener* PhysicsContactListener::create() { return createObject<PhysicsContactListener>(); }

PhysicsScene* PhysicsScene::create() { return createObject<PhysicsScene>(); }

bool PhysicsScene::init() {
    if (!Scene::init()) return false;
    world_ = std::make_unique<PhysicsWorld>(this);
    return true;
}

PhysicsScene::~PhysicsScene() { removeAllChildren(); }

void PhysicsScene::onEnter() {
    Scene::onEnter();
    // After every node update of the frame, so that what the game moved is simulated at once.
    schedule([this](float dt) { world_->step(dt); }, 0, "physics.step");
}

PhysicsWorld* worldOf(const Node* node) {
    const Node* root = node;
    while (root && root->parent()) root = root->parent();
    auto* scene = dynamic_cast<const PhysicsScene*>(root);
    return scene ? scene->physicsWorld() : nullptr;
}

}  // namespace engine::physics
