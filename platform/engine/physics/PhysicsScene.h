#pragma once

#include <memory>

#include "engine/Scene.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine::physics {

// A scene with a physics world, stepped once per frame after the node updates.
class PhysicsScene : public Scene {
public:
    static PhysicsScene* create();
    bool init() override;
    // The children go before the world: what they hold of it (bodies, contact listeners) must
    // still find it when they are released.
    ~PhysicsScene() override;

    PhysicsWorld* physicsWorld() const { return world_.get(); }

    void onEnter() override;

private:
    std::unique_ptr<PhysicsWorld> world_;
};

// The world of the scene `node` is in, or null.
PhysicsWorld* worldOf(const Node* node);

}  // namespace engine::physics
