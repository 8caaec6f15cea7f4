/*
 * Each start arms `pending_`; the first update reaching 1 clears it before `perform` runs, and
 * `stop` disarms it.
 */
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

void InstantAction::update(float t) {
    if (!pending_ || t < 1) return;
    pending_ = false;
    perform();
}

}  // namespace engine
