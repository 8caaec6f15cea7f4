#pragma once

#include <vector>

#include "engine/Geometry.h"
#include "engine/RefCounted.h"

struct cpSpace;
struct cpArbiter;

namespace engine {
class Node;
}

namespace engine::physics {

class PhysicsBody;
class PhysicsContactListener;
struct PhysicsContact;

// The simulation of one scene. Each step first gathers the bodies of the nodes in the scene
// (adding new ones, dropping those whose node left), moves static bodies to their nodes, steps the
// simulation by dt x speed in fixed substeps, then moves dynamic bodies' nodes.
class PhysicsWorld {
public:
    static constexpr float kSubstep = 1.0f / 60.0f;

    explicit PhysicsWorld(Node* scene);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void setGravity(const Vec2& gravity);
    const Vec2& gravity() const { return gravity_; }
    void setSpeed(float speed) { speed_ = speed; }
    float speed() const { return speed_; }

    void addContactListener(PhysicsContactListener* listener, int priority);
    void removeContactListener(PhysicsContactListener* listener);

    void step(float dt);
    const std::vector<Handle<PhysicsBody>>& bodies() const { return bodies_; }

private:
    struct ListenerEntry {
        Handle<PhysicsContactListener> listener;
        int priority;
    };

    void gatherBodies();
    void addBody(PhysicsBody* body);
    void removeBody(PhysicsBody* body);
    void syncStaticBodies();
    void syncNodes();
    bool dispatchBegin(PhysicsContact& contact);
    void dispatchSeparate(PhysicsContact& contact);
    static bool reportsContact(const PhysicsBody* a, const PhysicsBody* b);
    static unsigned char beginCallback(cpArbiter* arb, cpSpace* space, void* data);
    static void separateCallback(cpArbiter* arb, cpSpace* space, void* data);

    Node* scene_;
    cpSpace* space_;
    Vec2 gravity_{0, -98.0f};
    float speed_ = 1.0f;
    float accumulator_ = 0;
    std::vector<Handle<PhysicsBody>> bodies_;
    std::vector<ListenerEntry> listeners_;
};

}  // namespace engine::physics
