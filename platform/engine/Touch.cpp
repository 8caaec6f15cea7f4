/*
 * Keeps one touch's id with its start, previous and current locations.
 */
#include "engine/Touch.h"

#include "engine/Node.h"

namespace engine {

Touch* Touch::create(int id, const Vec2& location) { return createObject<Touch>(id, location); }

bool Touch::init(int id, const Vec2& location) {
    id_ = id;
    location_ = previous_ = start_ = location;
    return true;
}

Vec2 Touch::locationIn(const Node* node) const { return node ? node->toNodeSpace(location_) : location_; }

void Touch::moveTo(const Vec2& location) {
    // Saved before the overwrite, so that delta() covers just the latest move.
    previous_ = location_;
    location_ = location;
}

}  // namespace engine
