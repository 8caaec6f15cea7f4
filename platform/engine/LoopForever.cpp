/*
 * Restarts an inner action whenever it is done, carrying the surplus time into the next round. The
 * running flag pairs each start with one stop, even when stop() is called twice.
 */
#include "engine/LoopForever.h"

namespace engine {

LoopForever* LoopForever::create(TimedAction* action) { return createObject<LoopForever>(action); }

bool LoopForever::init(TimedAction* action) {
    if (!action) return false;
    action_ = action;
    return true;
}

LoopForever* LoopForever::clone() const { return create(action_->clone()); }

LoopForever* LoopForever::reverse() const {
    TimedAction* reversed = action_->reverse();
    return reversed ? create(reversed) : nullptr;
}

void LoopForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    running_ = true;
    action_->startWithTarget(target);
}

void LoopForever::stop() {
    if (running_) action_->stop();
    running_ = false;
    Action::stop();
}

void LoopForever::step(float dt) {
    if (!target_) return;
    action_->step(dt);
    bool instant = action_->duration() <= TimedAction::kTimeEpsilon;
    while (target_ && action_->isDone()) {
        // Read before the restart, which begins a new round. If 1.2 s reach a fresh 0.5 s action,
        // the surplus is 0.7, then 0.2, which the third round keeps.
        double rest = action_->overshoot();
        action_->stop();
        action_->startWithTarget(target_);
        // Going on would never end, as an instant action is done again at once.
        if (instant) return;  // the next round waits for the next step
        if (!target_) return;
        action_->step(static_cast<float>(rest));
    }
}

}  // namespace engine
