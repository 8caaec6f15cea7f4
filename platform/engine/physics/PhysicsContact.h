#pragma once

#include <functional>

#include "engine/RefCounted.h"

namespace engine::physics {

class PhysicsShape;

struct PhysicsContact {
    PhysicsShape* shapeA = nullptr;
    PhysicsShape* shapeB = nullptr;
};

// Receives the contacts of the world it is added to, in order of priority (lower first). The
// begin answers whether the collision is resolved; every listener is asked and a single false
// lets the bodies pass through each other.
class PhysicsContactListener : public RefCounted {
public:
    static PhysicsContactListener* create();
    bool init() { return true; }
    PhysicsContactListener() = default;

    std::function<bool(PhysicsContact&)> onContactBegin;
    std::function<void(PhysicsContact&)> onContactSeparate;

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

private:
    bool enabled_ = true;
};

}  // namespace engine::physics
