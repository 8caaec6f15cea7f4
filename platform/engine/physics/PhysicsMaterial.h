/*
 * Density feeds a shape's mass; restitution and friction shape its contacts.
 */
#pragma once

namespace engine::physics {

struct PhysicsMaterial {
    float density = 0.1f;
    float restitution = 0.5f;
    float friction = 0.5f;
};

}  // namespace engine::physics
