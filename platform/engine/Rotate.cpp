#include "engine/Rotate.h"

#include <cmath>

#include "engine/Node.h"

namespace engine {

Rotate* Rotate::to(float duration, float degrees) { return createObject<Rotate>(duration, degrees, false); }
Rotate* Rotate::by(float duration, float degrees) { return createObject<Rotate>(duration, degrees, true); }

bool Rotate::init(float duration, float degrees, bool relative) {
    degrees_ = degrees;
    relative_ = relative;
    return initWithDuration(duration);
}

Rotate* Rotate::clone() const { return createObject<Rotate>(duration_, degrees_, relative_); }

Rotate* Rotate::reverse() const { return relative_ ? by(duration_, -degrees_) : nullptr; }

void Rotate::startWithTarget(Node* target) {
    TimedAction::startWithTarget(target);
    start_ = target ? target->rotation() : 0;
    if (relative_) {
        turn_ = degrees_;
        return;
    }
    // The short way: within half a turn either side.
    start_ = std::fmod(start_, 360.0f);
    turn_ = std::fmod(degrees_ - start_, 360.0f);
    if (turn_ > 180) turn_ -= 360;
    if (turn_ < -180) turn_ += 360;
}

void Rotate::update(float t) {
    if (!target_) return;
    // A turn to ends on the very angle asked for, not on an equal one a full turn away.
    target_->setRotation(t == 1 && !relative_ ? degrees_ : start_ + turn_ * t);
}

}  // namespace engine
