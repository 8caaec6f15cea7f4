#pragma once

#include "engine/TimedAction.h"

namespace engine {

// Blinks its node: `times` hidden-then-shown cycles over the duration. When it ends or is
// stopped the node's visibility is what it was at the start.
class Flicker : public TimedAction {
public:
    // creation
    static Flicker* create(float duration, int times);
    Flicker() = default;  // public for createObject; use create()
    bool init(float duration, int times);

    // copies and reverses
    Flicker* clone() const override { return create(duration_, times_); }
    Flicker* reverse() const override { return clone(); }

    // running
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    int times_ = 1;
    bool originallyVisible_ = true;
};

}  // namespace engine
