/*
 * Moves a node's opacity in a straight line from the value read at the start to a fixed end value.
 */
#include "engine/Fade.h"

#include <cmath>

#include "engine/Node.h"

namespace engine {

Fade* Fade::in(float duration) { return createObject<Fade>(duration, uint8_t{255}, true); }
Fade* Fade::out(float duration) { return createObject<Fade>(duration, uint8_t{0}, true); }
Fade* Fade::to(float duration, uint8_t opacity) { return createObject<Fade>(duration, opacity, false); }

bool Fade::init(float duration, uint8_t opacity, bool reversible) {
    opacity_ = opacity;
    reversible_ = reversible;
    return initWithDuration(duration);
}

Fade* Fade::clone() const { return createObject<Fade>(duration_, opacity_, reversible_); }

// Null for a fade made by to(), so callers must check before using the result.
Fade* Fade::reverse() const {
    if (!reversible_) return nullptr;
    return opacity_ == 0 ? in(duration_) : out(duration_);
}

void Fade::startWithTarget(Node* target) {
    TimedAction::startWithTarget(target);
    start_ = target ? target->opacity() : 255;
}

void Fade::update(float t) {
    if (!target_) return;
    float value = start_ + (static_cast<float>(opacity_) - start_) * t;
    // Clamped before narrowing, since a t past 1 overshoots: from 200 to 255 at t 1.2 gives 266,
    // stored as 255.
    target_->setOpacity(static_cast<uint8_t>(std::lround(std::fmin(255.0f, std::fmax(0.0f, value)))));
}

}  // namespace engine
