/*
 * Blends a node's colour, channel by channel, from the one it had at the start to color_.
 */
#include "engine/Tint.h"

#include <cmath>

#include "engine/Node.h"

namespace engine {

namespace {
uint8_t mix(uint8_t from, uint8_t to, float t) {
    float value = from + (static_cast<float>(to) - from) * t;
    // The clamp comes before the cast because t may leave the range 0 to 1: mix(200, 250, 1.5)
    // reaches 275 and is held at 255.
    return static_cast<uint8_t>(std::lround(std::fmin(255.0f, std::fmax(0.0f, value))));
}
}  // namespace

Tint* Tint::to(float duration, const Color3& color) { return createObject<Tint>(duration, color); }

bool Tint::init(float duration, const Color3& color) {
    color_ = color;
    return initWithDuration(duration);
}

Tint* Tint::clone() const { return createObject<Tint>(duration_, color_); }

void Tint::startWithTarget(Node* target) {
    TimedAction::startWithTarget(target);
    start_ = target ? target->color() : Color3();
}

void Tint::update(float t) {
    if (!target_) return;
    if (t == 1) {
        target_->setColor(color_);
        return;
    }
    target_->setColor({mix(start_.r, color_.r, t), mix(start_.g, color_.g, t), mix(start_.b, color_.b, t)});
}

}  // namespace engine
