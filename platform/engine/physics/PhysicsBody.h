#pragma once

#include <vector>

#include "engine/Geometry.h"
#include "engine/RefCounted.h"
#include "engine/physics/PhysicsMaterial.h"

struct cpBody;
struct cpShape;
struct cpSpace;

namespace engine {
class Node;
}

namespace engine::physics {

class PhysicsBody;
class PhysicsWorld;

// One collision shape of a body; contacts name the two shapes that touched.
class PhysicsShape {
public:
    enum class Kind { Circle, Box };

    Kind kind() const { return kind_; }
    PhysicsBody* body() const { return body_; }
    float radius() const { return radius_; }
    const Size& boxSize() const { return size_; }
    const Vec2& offset() const { return offset_; }
    const PhysicsMaterial& material() const { return material_; }

private:
    friend class PhysicsBody;
    friend class PhysicsWorld;

    Kind kind_ = Kind::Box;
    PhysicsBody* body_ = nullptr;
    float radius_ = 0;
    Size size_;
    Vec2 offset_;
    PhysicsMaterial material_;
    cpShape* cp_ = nullptr;
};

// A rigid body that follows (static) or drives (dynamic) the node it is attached to. It joins the
// world of the scene its node is in when that scene steps, and leaves it when the node leaves.
class PhysicsBody : public RefCounted {
public:
    // creation
    static PhysicsBody* createCircle(float radius, const PhysicsMaterial& material = {}, const Vec2& offset = {});
    static PhysicsBody* createBox(const Size& size, const PhysicsMaterial& material = {}, const Vec2& offset = {});
    bool initCircle(float radius, const PhysicsMaterial& material, const Vec2& offset);
    bool initBox(const Size& size, const PhysicsMaterial& material, const Vec2& offset);
    ~PhysicsBody() override;
    PhysicsBody() = default;

    // state
    void setDynamic(bool dynamic);
    bool isDynamic() const { return dynamic_; }
    // Mass of a dynamic body; by default it follows the shapes' density and area.
    void setMass(float mass);
    float mass() const;
    void setVelocity(const Vec2& velocity);
    Vec2 velocity() const;
    void setGravityEnabled(bool enabled) { gravityEnabled_ = enabled; }
    bool isGravityEnabled() const { return gravityEnabled_; }

    // Which categories this body belongs to, which it collides with, and which contacts it reports.
    void setCategoryBitmask(int mask) { category_ = mask; }
    int categoryBitmask() const { return category_; }
    void setCollisionBitmask(int mask) { collision_ = mask; }
    int collisionBitmask() const { return collision_; }
    void setContactTestBitmask(int mask) { contactTest_ = mask; }
    int contactTestBitmask() const { return contactTest_; }

    const std::vector<PhysicsShape*>& shapes() const { return shapes_; }
    Node* node() const { return node_; }
    PhysicsWorld* world() const { return world_; }

    // Makes this the node's body (the node keeps it; a body has at most one node).
    void attachTo(Node* node);

private:
    friend class PhysicsWorld;
    PhysicsShape* addShape(PhysicsShape::Kind kind, float radius, const Size& size, const PhysicsMaterial& material,
                           const Vec2& offset);
    float shapesMass() const;
    float momentFor(float mass) const;

    std::vector<PhysicsShape*> shapes_;  // owned
    bool dynamic_ = true;
    bool gravityEnabled_ = true;
    float mass_ = -1;  // negative: from the shapes
    Vec2 velocity_;
    int category_ = -1;
    int collision_ = -1;
    int contactTest_ = 0;
    Node* node_ = nullptr;
    PhysicsWorld* world_ = nullptr;
    cpBody* cp_ = nullptr;
};

}  // namespace engine::physics
