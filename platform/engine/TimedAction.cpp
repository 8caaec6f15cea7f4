/*
 * Turns frame times into progress: step adds dt to elapsed_ and passes its share of the duration
 * to update.
 */
#include "engine/TimedAction.h"

#include <algorithm>

namespace engine {

bool TimedAction::initWithDuration(float d) {
    setDuration(d);
    elapsed_ = 0;
    firstStep_ = true;
    return true;
}

void TimedAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    firstStep_ = true;
}

void TimedAction::step(float dt) {
    if (firstStep_) {
        firstStep_ = false;
        elapsed_ = 0;
    }
    elapsed_ += std::max(0.0f, dt);
    float t = 1;
    // A zero duration is already done here, so the division never sees it; t is then exactly 1.
    if (!isDone()) t = static_cast<float>(std::clamp(elapsed_ / duration_, 0.0, 1.0));
    update(t);
}

bool TimedAction::isDone() const { return elapsed_ + kTimeEpsilon >= duration_; }

double TimedAction::overshoot() const { return std::max(0.0, elapsed_ - duration_); }

}  // namespace engine
