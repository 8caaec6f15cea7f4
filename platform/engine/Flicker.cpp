/*
 * Hides and shows a node in equal cycles, then restores the visibility saved at the start.
 */
#include "engine/Flicker.h"

#include <cmath>

#include "engine/Node.h"

namespace engine {

Flicker* Flicker::create(float duration, int times) { return createObject<Flicker>(duration, times); }

bool Flicker::init(float duration, int times) {
    // At least one cycle, so update never divides by zero.
    times_ = times < 1 ? 1 : times;
    return initWithDuration(duration);
}

void Flicker::startWithTarget(Node* target) {
    TimedAction::startWithTarget(target);
    originallyVisible_ = target ? target->isVisible() : true;
}

void Flicker::stop() {
    if (target_) target_->setVisible(originallyVisible_);
    TimedAction::stop();
}

void Flicker::update(float t) {
    if (!target_) return;
    // At t 1 the remainder can be 0, which would leave the node hidden.
    if (t >= 1) {
        target_->setVisible(originallyVisible_);
        return;
    }
    // Each cycle spends its first half hidden and its second half shown.
    float slice = 1.0f / static_cast<float>(times_);
    // With 2 cycles, t 0.6 leaves 0.1 of 0.5: hidden.
    float within = std::fmod(t, slice);
    target_->setVisible(within >= slice / 2);
}

}  // namespace engine
