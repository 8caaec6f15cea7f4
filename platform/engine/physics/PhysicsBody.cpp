/*
 * Builds rigid bodies out of circle and box shapes and keeps their settings whether or not a
 * Chipmunk body exists. While `cp_` is null, mass and velocity are only remembered; PhysicsWorld
 * reads them when it creates the Chipmunk body and stores the last velocity back when it frees it.
 * While `cp_` is set and the body is dynamic, the velocity is read from the simulation instead.
 */
#include "engine/physics/PhysicsBody.h"

#include <chipmunk/chipmunk.h>

#include "engine/Node.h"

namespace engine::physics {

// The result is autoreleased, so a caller that wants to keep it must hold a reference. A refused
// radius gives null.
PhysicsBody* PhysicsBody::createCircle(float radius, const PhysicsMaterial& material, const Vec2& offset) {
    auto* body = new (std::nothrow) PhysicsBody();
    if (body && body->initCircle(radius, material, offset)) {
        body->autorelease();
        return body;
    }
    delete body;
    return nullptr;
}

PhysicsBody* PhysicsBody::createBox(const Size& size, const PhysicsMaterial& material, const Vec2& offset) {
    auto* body = new (std::nothrow) PhysicsBody();
    if (body && body->initBox(size, material, offset)) {
        body->autorelease();
        return body;
    }
    delete body;
    return nullptr;
}

bool PhysicsBody::initCircle(float radius, const PhysicsMaterial& material, const Vec2& offset) {
    // The negated test also refuses NaN, which `radius <= 0` would let through.
    if (!(radius > 0)) return false;
    addShape(PhysicsShape::Kind::Circle, radius, {}, material, offset);
    return true;
}

bool PhysicsBody::initBox(const Size& size, const PhysicsMaterial& material, const Vec2& offset) {
    if (!(size.width > 0 && size.height > 0)) return false;
    addShape(PhysicsShape::Kind::Box, 0, size, material, offset);
    return true;
}

PhysicsBody::~PhysicsBody() {
    // A body in a world is retained by it, so by now it has left.
    for (PhysicsShape* shape : shapes_) delete shape;
}

// The body owns the new shape and deletes it in its destructor. The shape's Chipmunk counterpart
// is made later, when the world adds the body.
PhysicsShape* PhysicsBody::addShape(PhysicsShape::Kind kind, float radius, const Size& size,
                                    const PhysicsMaterial& material, const Vec2& offset) {
    auto* shape = new PhysicsShape();
    shape->kind_ = kind;
    shape->body_ = this;
    shape->radius_ = radius;
    shape->size_ = size;
    shape->offset_ = offset;
    shape->material_ = material;
    shapes_.push_back(shape);
    return shape;
}

void PhysicsBody::setDynamic(bool dynamic) { dynamic_ = dynamic; }

// Density times area, summed: a 20 by 10 box at density 0.1 weighs 20.
float PhysicsBody::shapesMass() const {
    float mass = 0;
    for (const PhysicsShape* s : shapes_) {
        float area = s->kind_ == PhysicsShape::Kind::Circle
                         ? static_cast<float>(CP_PI) * s->radius_ * s->radius_
                         : s->size_.width * s->size_.height;
        mass += s->material_.density * area;
    }
    return mass;
}

float PhysicsBody::momentFor(float mass) const {
    float moment = 0;
    float total = shapesMass();
    for (const PhysicsShape* s : shapes_) {
        float area = s->kind_ == PhysicsShape::Kind::Circle
                         ? static_cast<float>(CP_PI) * s->radius_ * s->radius_
                         : s->size_.width * s->size_.height;
        // Each shape takes its part of the mass by weight: a mass of 6 over shapes weighing 1 and
        // 2 splits into 2 and 4. If all densities are zero the shares are equal, which avoids
        // dividing by zero.
        float share = total > 0 ? mass * s->material_.density * area / total : mass / shapes_.size();
        cpVect offset = cpv(s->offset_.x, s->offset_.y);
        moment += static_cast<float>(s->kind_ == PhysicsShape::Kind::Circle
                                         ? cpMomentForCircle(share, 0, s->radius_, offset)
                                         : cpMomentForBox(share, s->size_.width, s->size_.height));
    }
    // A dynamic Chipmunk body needs a positive moment, so a body without shapes gets 1.
    return moment > 0 ? moment : 1.0f;
}

void PhysicsBody::setMass(float mass) {
    mass_ = mass;
    if (cp_ && dynamic_ && mass > 0) {
        cpBodySetMass(cp_, mass);
        // The moment scales with the mass, so both are updated together.
        cpBodySetMoment(cp_, momentFor(mass));
    }
}

// A static body reports 0 whatever was set; an unset mass comes from the shapes.
float PhysicsBody::mass() const {
    if (!dynamic_) return 0;
    return mass_ > 0 ? mass_ : shapesMass();
}

void PhysicsBody::setVelocity(const Vec2& velocity) {
    velocity_ = velocity;
    if (cp_ && dynamic_) cpBodySetVelocity(cp_, cpv(velocity.x, velocity.y));
}

Vec2 PhysicsBody::velocity() const {
    if (cp_ && dynamic_) {
        cpVect v = cpBodyGetVelocity(cp_);
        return {static_cast<float>(v.x), static_cast<float>(v.y)};
    }
    return velocity_;
}

// `node_` is a plain pointer and holds no reference to the node.
void PhysicsBody::attachTo(Node* node) {
    if (node_ == node) return;
    if (node) node->setPhysicsBody(this);
    node_ = node;
}

}  // namespace engine::physics
