/*
 * Keeps a Chipmunk space in step with a node tree. Each step matches the set of bodies to those
 * found under the scene node, pushes node placement into the space, advances it in equal substeps
 * and copies the positions of dynamic bodies back to their nodes. Contacts arrive through static
 * callbacks, which find the world and shapes through user data pointers, filter by bitmask and
 * call the listeners in priority order. A body's `cp_` is valid only between `addBody` and
 * `removeBody`.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <chipmunk/chipmunk.h>
#include <cmath>
#include <unordered_set>

#include "engine/Node.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsContact.h"

namespace engine::physics {

namespace {

// Walks the whole subtree, parents before children. The cast yields null for a node without a
// body, which is then skipped.
void collectBodies(Node* node, std::vector<std::pair<Node*, PhysicsBody*>>& out) {
    if (auto* body = dynamic_cast<PhysicsBody*>(node->physicsBody())) out.emplace_back(node, body);
    for (Node* child : node->children()) collectBodies(child, out);
}

// The node's content centre in world space: bodies sit there.
Vec2 centreInWorld(const Node* node) {
    const Size& s = node->contentSize();
    return node->toWorldSpace({s.width / 2, s.height / 2});
}

// Adds up the rotations along the parent chain: 30 degrees under a parent turned by 15 gives 45.
float worldRotation(const Node* node) {
    float degrees = 0;
    for (const Node* n = node; n; n = n->parent()) degrees += n->rotation();
    return degrees;
}

}  // namespace

PhysicsWorld::PhysicsWorld(Node* scene) : scene_(scene), space_(cpSpaceNew()) {
    cpSpaceSetGravity(space_, cpv(gravity_.x, gravity_.y));
    // The default handler serves every pair of shapes here, since no shape is given a collision
    // type of its own. The callbacks are static, so the world travels as user data.
    cpCollisionHandler* handler = cpSpaceAddDefaultCollisionHandler(space_);
    handler->beginFunc = &PhysicsWorld::beginCallback;
    handler->separateFunc = &PhysicsWorld::separateCallback;
    handler->userData = this;
}

// Bodies leave while the space still exists, because `removeBody` has to unhook them from it. Each
// call erases its entry, which ends the loop.
PhysicsWorld::~PhysicsWorld() {
    while (!bodies_.empty()) removeBody(bodies_.back().get());
    listeners_.clear();
    cpSpaceFree(space_);
}

void PhysicsWorld::setGravity(const Vec2& gravity) {
    gravity_ = gravity;
    cpSpaceSetGravity(space_, cpv(gravity.x, gravity.y));
}

void PhysicsWorld::addContactListener(PhysicsContactListener* listener, int priority) {
    if (!listener) return;
    removeContactListener(listener);
    ListenerEntry entry{listener, priority};
    // `upper_bound` places the entry after those of equal priority, so equals are called in the
    // order they were added.
    auto pos = std::upper_bound(listeners_.begin(), listeners_.end(), entry,
                                [](const ListenerEntry& a, const ListenerEntry& b) { return a.priority < b.priority; });
    listeners_.insert(pos, entry);
}

void PhysicsWorld::removeContactListener(PhysicsContactListener* listener) {
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
        if (it->listener == listener) {
            // Disabled first: a removal during a dispatch must not reach it again.
            listener->setEnabled(false);
            listeners_.erase(it);
            return;
        }
    }
}

// Expects `node_` to be set and the body to be in no world, which `gatherBodies` ensures. The
// Chipmunk objects are built from the settings stored in the body.
void PhysicsWorld::addBody(PhysicsBody* body) {
    body->world_ = this;
    bool dynamic = body->dynamic_;
    if (dynamic) {
        // An explicit mass wins over the shapes' own. The floor keeps the mass positive, as
        // Chipmunk requires, even when every density is zero.
        float mass = body->mass_ > 0 ? body->mass_ : std::max(body->shapesMass(), 0.0001f);
        body->cp_ = cpBodyNew(mass, body->momentFor(mass));
    } else {
        // Static bodies move with their nodes, which a kinematic body allows.
        body->cp_ = cpBodyNewKinematic();
    }
    cpBodySetUserData(body->cp_, body);
    Vec2 centre = centreInWorld(body->node_);
    cpBodySetPosition(body->cp_, cpv(centre.x, centre.y));
    // Node degrees are negated and turned into radians: 90 becomes about -1.571.
    cpBodySetAngle(body->cp_, -worldRotation(body->node_) * CP_PI / 180.0);
    if (dynamic) cpBodySetVelocity(body->cp_, cpv(body->velocity_.x, body->velocity_.y));
    cpSpaceAddBody(space_, body->cp_);
    for (PhysicsShape* shape : body->shapes_) {
        cpVect offset = cpv(shape->offset_.x, shape->offset_.y);
        if (shape->kind_ == PhysicsShape::Kind::Circle) {
            shape->cp_ = cpCircleShapeNew(body->cp_, shape->radius_, offset);
        } else {
            // A 20 by 10 box at offset (5, 0) spans x from -5 to 15 and y from -5 to 5.
            float hw = shape->size_.width / 2, hh = shape->size_.height / 2;
            cpBB box = cpBBNew(offset.x - hw, offset.y - hh, offset.x + hw, offset.y + hh);
            shape->cp_ = cpBoxShapeNew2(body->cp_, box, 0);
        }
        // Chipmunk multiplies the values of the two touching shapes by default, so two
        // restitutions of 0.5 bounce with 0.25.
        cpShapeSetElasticity(shape->cp_, shape->material_.restitution);
        cpShapeSetFriction(shape->cp_, shape->material_.friction);
        // The contact callbacks get from the Chipmunk shape back to ours through this pointer.
        cpShapeSetUserData(shape->cp_, shape);
        cpSpaceAddShape(space_, shape->cp_);
    }
    bodies_.emplace_back(body);
}

void PhysicsWorld::removeBody(PhysicsBody* body) {
    auto it = std::find(bodies_.begin(), bodies_.end(), body);
    if (it == bodies_.end()) return;
    // Kept to the end: the world's reference may be the last.
    Handle<PhysicsBody> keep = std::move(*it);
    bodies_.erase(it);
    // The velocity is saved before the Chipmunk body goes, so a body that is added again carries
    // on at the same speed.
    if (body->dynamic_ && body->cp_) {
        cpVect v = cpBodyGetVelocity(body->cp_);
        body->velocity_ = {static_cast<float>(v.x), static_cast<float>(v.y)};
    }
    for (PhysicsShape* shape : body->shapes_) {
        if (!shape->cp_) continue;
        // Shapes are taken out and freed before the body they refer to. Removing a shape that is
        // still touching another makes Chipmunk call `separateCallback`, so its user data must
        // still be valid here.
        cpSpaceRemoveShape(space_, shape->cp_);
        cpShapeFree(shape->cp_);
        shape->cp_ = nullptr;
    }
    if (body->cp_) {
        cpSpaceRemoveBody(space_, body->cp_);
        cpBodyFree(body->cp_);
        body->cp_ = nullptr;
    }
    // A null world is what lets `gatherBodies` add the body again.
    body->world_ = nullptr;
}

// Compares the tree with `bodies_` and makes them agree: moved and vanished bodies leave first,
// then bodies without a world join. With no scene nothing is found, so every body leaves.
void PhysicsWorld::gatherBodies() {
    std::vector<std::pair<Node*, PhysicsBody*>> found;
    if (scene_) collectBodies(scene_, found);
    std::unordered_set<PhysicsBody*> present;
    for (auto& [node, body] : found) {
        present.insert(body);
        if (body->node_ != node) {
            // A body that changed nodes is taken out here and added again below, placed at its new
            // node.
            if (body->world_ == this) removeBody(body);
            body->node_ = node;
        }
    }
    // Collected first, because `removeBody` erases from `bodies_` and would upset a loop over it.
    std::vector<PhysicsBody*> gone;
    for (const auto& body : bodies_) {
        if (!present.count(body.get())) gone.push_back(body.get());
    }
    for (PhysicsBody* body : gone) removeBody(body);
    for (auto& [node, body] : found) {
        if (body->world_ == nullptr) addBody(body);
    }
}

void PhysicsWorld::syncStaticBodies() {
    for (const auto& body : bodies_) {
        Vec2 centre = centreInWorld(body->node_);
        cpFloat angle = -worldRotation(body->node_) * CP_PI / 180.0;
        if (!body->dynamic_) {
            cpBodySetPosition(body->cp_, cpv(centre.x, centre.y));
            cpBodySetAngle(body->cp_, angle);
            // Refreshes the shapes' bounds and their place in the space's index after the move by
            // hand.
            cpSpaceReindexShapesForBody(space_, body->cp_);
        } else {
            // The node steers a dynamic body's angle; the simulation steers its position.
            cpBodySetAngle(body->cp_, angle);
            // Clears the spin left by earlier contacts, which would otherwise turn the body away
            // from the node's angle.
            cpBodySetAngularVelocity(body->cp_, 0);
            // The replacement passes zero in place of the space's gravity; damping still applies.
            if (!body->gravityEnabled_) cpBodySetVelocityUpdateFunc(body->cp_, [](cpBody* b, cpVect, cpFloat damping, cpFloat dt) {
                cpBodyUpdateVelocity(b, cpvzero, damping, dt);
            });
        }
    }
}

void PhysicsWorld::syncNodes() {
    for (const auto& body : bodies_) {
        if (!body->dynamic_) continue;
        Node* node = body->node_;
        cpVect p = cpBodyGetPosition(body->cp_);
        const Size& s = node->contentSize();
        // The offset from the node's position to its content centre, in the parent's space.
        Vec2 toCentre = node->nodeToParentTransform().apply({s.width / 2, s.height / 2}) - node->position();
        Vec2 inParent = node->parent() ? node->parent()->toNodeSpace({static_cast<float>(p.x), static_cast<float>(p.y)})
                                       : Vec2(static_cast<float>(p.x), static_cast<float>(p.y));
        // The body marks the content centre, so the offset is taken off again: a centre at (200,
        // 100) with an offset of (30, 10) puts the node at (170, 90).
        node->setPosition(inParent - toCentre);
    }
}

// Nodes are read before the simulation and written after it, so moves made this frame count at
// once. A zero `dt` or speed skips only the simulation.
void PhysicsWorld::step(float dt) {
    gatherBodies();
    syncStaticBodies();
    float simulated = dt * speed_;
    if (simulated > 0) {
        // Rounds up so that no substep is noticeably longer than `kSubstep`: 2.5 times that length
        // gives 3 equal steps. The small subtraction stops a rounding error from adding a step, as
        // a ratio of 2.00005 still gives 2.
        int count = std::max(1, static_cast<int>(std::ceil(simulated / kSubstep - 1e-4f)));
        cpFloat sub = simulated / count;
        for (int i = 0; i < count; ++i) cpSpaceStep(space_, sub);
    }
    syncNodes();
}

// Both directions must match: category 1 testing 2 and category 2 testing 1 report, but if either
// tests 0 nothing is reported.
bool PhysicsWorld::reportsContact(const PhysicsBody* a, const PhysicsBody* b) {
    return (a->category_ & b->contactTest_) != 0 && (b->category_ & a->contactTest_) != 0;
}

// Runs when two shapes start touching; returning false makes Chipmunk ignore the pair until they
// separate. Listeners are asked even if the collision masks already rule out a collision, so
// overlaps can be reported without a bounce.
unsigned char PhysicsWorld::beginCallback(cpArbiter* arb, cpSpace*, void* data) {
    auto* world = static_cast<PhysicsWorld*>(data);
    cpShape* sa = nullptr;
    cpShape* sb = nullptr;
    cpArbiterGetShapes(arb, &sa, &sb);
    auto* shapeA = static_cast<PhysicsShape*>(cpShapeGetUserData(sa));
    auto* shapeB = static_cast<PhysicsShape*>(cpShapeGetUserData(sb));
    if (!shapeA || !shapeB) return cpTrue;
    PhysicsBody* a = shapeA->body_;
    PhysicsBody* b = shapeB->body_;
    // Each body must accept the other's category; the default masks of -1 have every bit set and
    // so accept any nonzero category.
    bool collide = (a->category_ & b->collision_) != 0 && (b->category_ & a->collision_) != 0;
    if (!reportsContact(a, b)) return collide ? cpTrue : cpFalse;
    PhysicsContact contact{shapeA, shapeB};
    bool resolved = world->dispatchBegin(contact);
    return (collide && resolved) ? cpTrue : cpFalse;
}

void PhysicsWorld::separateCallback(cpArbiter* arb, cpSpace*, void* data) {
    auto* world = static_cast<PhysicsWorld*>(data);
    cpShape* sa = nullptr;
    cpShape* sb = nullptr;
    cpArbiterGetShapes(arb, &sa, &sb);
    auto* shapeA = static_cast<PhysicsShape*>(cpShapeGetUserData(sa));
    auto* shapeB = static_cast<PhysicsShape*>(cpShapeGetUserData(sb));
    if (!shapeA || !shapeB || !reportsContact(shapeA->body_, shapeB->body_)) return;
    PhysicsContact contact{shapeA, shapeB};
    world->dispatchSeparate(contact);
}

bool PhysicsWorld::dispatchBegin(PhysicsContact& contact) {
    bool resolved = true;
    // A snapshot: listeners may remove themselves (a state ending the run) while being called.
    std::vector<Handle<PhysicsContactListener>> listeners;
    for (auto& e : listeners_) listeners.emplace_back(e.listener);
    for (auto& l : listeners) {
        // The enabled flag is read just before each call, so a listener removed by an earlier one
        // is skipped. A false answer does not end the loop.
        if (l->isEnabled() && l->onContactBegin && !l->onContactBegin(contact)) resolved = false;
    }
    return resolved;
}

// The copied handles keep each listener alive even if a callback removes it from the world.
void PhysicsWorld::dispatchSeparate(PhysicsContact& contact) {
    std::vector<Handle<PhysicsContactListener>> listeners;
    for (auto& e : listeners_) listeners.emplace_back(e.listener);
    for (auto& l : listeners) {
        if (l->isEnabled() && l->onContactSeparate) l->onContactSeparate(contact);
    }
}

}  // namespace engine::physics
