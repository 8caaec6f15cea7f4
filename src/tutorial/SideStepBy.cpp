/*
 * Moves a node by an offset while it hops sideways, adding the arc to x and leaving y to the
 * offset alone.
 */
#include "tutorial/SideStepBy.h"

#include <cmath>

#include "engine/Node.h"

SideStepBy* SideStepBy::create(float duration, const engine::Vec2& offset, float height, int jumps) {
    return engine::createObject<SideStepBy>(duration, offset, height, jumps, true);
}

SideStepBy* SideStepBy::clone() const { return create(duration_, value_, height_, jumps_); }

// Only the offset is negated; the height stays, so the way back hops to the same side.
SideStepBy* SideStepBy::reverse() const { return create(duration_, -value_, height_, jumps_); }

void SideStepBy::update(float t) {
    if (!target_) return;
    // Whatever moved the node since the last step moves the start along.
    start_ += target_->position() - previous_;
    const float hop = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    // A parabola that is 0 at both ends of a hop and height_ in its middle. With 2 jumps and
    // height 10, t = 0.25 gives hop 0.5 and lift 10 * 4 * 0.5 * 0.5 = 10.
    const float lift = jumps_ > 0 ? height_ * 4 * hop * (1 - hop) : 0;
    const engine::Vec2 now = start_ + engine::Vec2(offset_.x * t + lift, offset_.y * t);
    target_->setPosition(now);
    previous_ = now;
}
