/*
 * Moves a node along a straight line and adds a parabolic lift for each hop. startWithTarget must
 * run before update, because it sets the start, the offset and the last written position that
 * update works from.
 */
#include "engine/Jump.h"

#include <cmath>

#include "engine/Node.h"

namespace engine {

Jump* Jump::to(float duration, const Vec2& position, float height, int jumps) {
    return createObject<Jump>(duration, position, height, jumps, false);
}

Jump* Jump::by(float duration, const Vec2& offset, float height, int jumps) {
    return createObject<Jump>(duration, offset, height, jumps, true);
}

bool Jump::init(float duration, const Vec2& value, float height, int jumps, bool relative) {
    value_ = value;
    height_ = height;
    jumps_ = jumps < 0 ? 0 : jumps;
    relative_ = relative;
    return initWithDuration(duration);
}

Jump* Jump::clone() const { return createObject<Jump>(duration_, value_, height_, jumps_, relative_); }

Jump* Jump::reverse() const { return relative_ ? by(duration_, -value_, height_, jumps_) : nullptr; }

void Jump::startWithTarget(Node* target) {
    TimedAction::startWithTarget(target);
    start_ = previous_ = target ? target->position() : Vec2();
    offset_ = relative_ ? value_ : value_ - start_;
}

void Jump::update(float t) {
    if (!target_) return;
    if (t == 1) {
        // Every hop lands; the end is exact.
        if (relative_) start_ += target_->position() - previous_;
        Vec2 end = relative_ ? start_ + offset_ : value_;
        target_->setPosition(end);
        previous_ = end;
        return;
    }
    float hop = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    // 4 * hop * (1 - hop) is 0 at both ends of a hop and 1 in its middle: with height 40, 2 jumps
    // and t 0.25, hop is 0.5 and lift is 40.
    float lift = jumps_ > 0 ? height_ * 4 * hop * (1 - hop) : 0;
    // Whatever else moved the node since the last update shifts the start, so both motions add up.
    if (relative_) start_ += target_->position() - previous_;
    Vec2 now = start_ + Vec2(offset_.x * t, offset_.y * t + lift);
    target_->setPosition(now);
    previous_ = now;
}

}  // namespace engine
