#include "engine/InstantAction.h"

namespace engine {

void InstantAction::startWithTarget(Node* target) {
    TimedAction::startWithTarget(target);
    pending_ = true;
}

void InstantAction::stop() {
    pending_ = false;
    TimedAction::stop();
}

void InstantAction::update(float) {
    if (!pending_) return;
    pending_ = false;
    perform();
}

}  // namespace engine
