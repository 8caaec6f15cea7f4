#pragma once

#include <cstdint>

#include "engine/TimedAction.h"

namespace engine {

// Changes its node's opacity from the current one: in to fully opaque, out to fully clear, or
// to a given opacity.
class Fade : public TimedAction {
public:
    // creation
    static Fade* in(float duration);
    static Fade* out(float duration);
    static Fade* to(float duration, uint8_t opacity);
    Fade() = default;  // public for createObject; use in(), out() or to()
    bool init(float duration, uint8_t opacity, bool reversible);

    // copies and reverses
    Fade* clone() const override;
    // In and out reverse each other; a fade to has none.
    Fade* reverse() const override;

    // running
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    uint8_t opacity_ = 255;
    bool reversible_ = false;
    uint8_t start_ = 255;
};

}  // namespace engine
