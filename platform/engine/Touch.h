#pragma once

#include "engine/Geometry.h"
#include "engine/RefCounted.h"

namespace engine {

class Node;

// One finger from the moment it lands until it lifts. Locations are in design points with y up,
// the scene's own space. Widgets that follow a touch across events may retain it.
class Touch : public RefCounted {
public:
    // creation
    static Touch* create(int id, const Vec2& location);
    bool init(int id, const Vec2& location);
    Touch() = default;

    // state
    int id() const { return id_; }
    const Vec2& location() const { return location_; }
    // Where the touch was before its last move (its start until it first moves).
    const Vec2& previousLocation() const { return previous_; }
    const Vec2& startLocation() const { return start_; }
    Vec2 delta() const { return location_ - previous_; }
    // The location in `node`'s space (its origin at the node's bottom-left corner).
    Vec2 locationIn(const Node* node) const;

    // The dispatcher moves the touch as the finger moves.
    void moveTo(const Vec2& location);

private:
    int id_ = 0;
    Vec2 location_;
    Vec2 previous_;
    Vec2 start_;
};

}  // namespace engine
