/*
 * Interpolates a node's position by the fraction t: startWithTarget captures the start and derives
 * the offset, and each update places the node from them. A move to follows the line fixed at the
 * start, while a move by first compares the node with where it last left it.
 */
#include "engine/Move.h"

#include "engine/Node.h"

namespace engine {

Move* Move::to(float duration, const Vec2& position) { return createObject<Move>(duration, position, false); }
Move* Move::by(float duration, const Vec2& offset) { return createObject<Move>(duration, offset, true); }

bool Move::init(float duration, const Vec2& value, bool relative) {
    value_ = value;
    relative_ = relative;
    return initWithDuration(duration);
}

Move* Move::clone() const { return createObject<Move>(duration_, value_, relative_); }

Move* Move::reverse() const { return relative_ ? by(duration_, -value_) : nullptr; }

void Move::startWithTarget(Node* target) {
    TimedAction::startWithTarget(target);
    start_ = previous_ = target ? target->position() : Vec2();
    offset_ = relative_ ? value_ : value_ - start_;
}

void Move::update(float t) {
    if (!target_) return;
    if (!relative_) {
        // At t == 1 the stored position is used as is, since start + (position - start) can round
        // to a slightly different float.
        target_->setPosition(t == 1 ? value_ : start_ + offset_ * t);
        return;
    }
    // Whatever moved the node since the last update shifts the path along with it.
    start_ += target_->position() - previous_;
    Vec2 now = start_ + offset_ * t;
    target_->setPosition(now);
    previous_ = now;
}

}  // namespace engine
