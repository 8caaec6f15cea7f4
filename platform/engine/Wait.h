#pragma once

#include "engine/TimedAction.h"

namespace engine {

// Does nothing for its duration; the pause inside a series.
class Wait : public TimedAction {
public:
    // creation
    static Wait* create(float duration);
    Wait() = default;  // public for createObject; use create()
    bool init(float duration) { return initWithDuration(duration); }

    // copies and reverses
    Wait* clone() const override { return create(duration_); }
    Wait* reverse() const override { return clone(); }
};

}  // namespace engine
