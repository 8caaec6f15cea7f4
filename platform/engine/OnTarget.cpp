/*
 * Drives an inner action on other_ while the base class tracks the node the wrapper itself runs
 * on. init takes over the inner action's duration, so update can hand t on unchanged.
 */
#include "engine/OnTarget.h"

#include "engine/Node.h"

namespace engine {

OnTarget* OnTarget::create(Node* other, TimedAction* action) { return createObject<OnTarget>(other, action); }

OnTarget::~OnTarget() = default;

bool OnTarget::init(Node* other, TimedAction* action) {
    if (!other || !action) return false;
    other_ = other;
    action_ = action;
    return initWithDuration(action->duration());
}

OnTarget* OnTarget::clone() const { return create(other_.get(), action_->clone()); }

OnTarget* OnTarget::reverse() const {
    TimedAction* reversed = action_->reverse();
    return reversed ? create(other_.get(), reversed) : nullptr;
}

void OnTarget::startWithTarget(Node* target) {
    TimedAction::startWithTarget(target);
    running_ = true;
    action_->startWithTarget(other_.get());
}

void OnTarget::stop() {
    // Without the flag, a stop() before any start, or a second one, would reach the inner action.
    if (running_) action_->stop();
    running_ = false;
    TimedAction::stop();
}

void OnTarget::update(float t) {
    if (target_ && running_) action_->update(t);
}

}  // namespace engine
