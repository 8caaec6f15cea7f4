/*
 * Moves a node's two scale factors in a straight line between end points fixed when the action
 * starts. startWithTarget has to run before update, since it reads the node's current scale and
 * works out both ends from it.
 */
#include "engine/Scale.h"

#include "engine/Node.h"

namespace engine {

Scale* Scale::to(float duration, float scaleX, float scaleY) {
    return createObject<Scale>(duration, scaleX, scaleY, false);
}

Scale* Scale::by(float duration, float factorX, float factorY) {
    return createObject<Scale>(duration, factorX, factorY, true);
}

bool Scale::init(float duration, float x, float y, bool relative) {
    x_ = x;
    y_ = y;
    relative_ = relative;
    return initWithDuration(duration);
}

Scale* Scale::clone() const { return createObject<Scale>(duration_, x_, y_, relative_); }

Scale* Scale::reverse() const {
    // Zero has no inverse, so a zero factor gives no reverse; a factor of 2 reverses to 0.5.
    if (!relative_ || x_ == 0 || y_ == 0) return nullptr;
    return by(duration_, 1 / x_, 1 / y_);
}

void Scale::startWithTarget(Node* target) {
    TimedAction::startWithTarget(target);
    startX_ = target ? target->scaleX() : 1;
    startY_ = target ? target->scaleY() : 1;
    endX_ = relative_ ? startX_ * x_ : x_;
    endY_ = relative_ ? startY_ * y_ : y_;
}

void Scale::update(float t) {
    if (!target_) return;
    if (t == 1) {
        target_->setScaleX(endX_);
        target_->setScaleY(endY_);
        return;
    }
    target_->setScaleX(startX_ + (endX_ - startX_) * t);
    target_->setScaleY(startY_ + (endY_ - startY_) * t);
}

}  // namespace engine
