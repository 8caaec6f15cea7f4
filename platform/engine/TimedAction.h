#pragma once

#include "engine/Action.h"

namespace engine {

// An action with a duration in seconds; `elapsed` runs from 0 to the duration and `update`
// receives elapsed / duration. Custom interval actions derive from it and override `update`
// (and `clone`). Progress may pass 1 (or dip below 0) under an overshooting curve; at exactly 1
// an action sets its end value exactly, whatever rounding the way there had.
// The first step after the start counts its full dt: an action run before frame 1 has had one
// frame's time at the end of frame 1, so a 0.5 s action at 1/30 s ends on frame 15.
class TimedAction : public Action {
public:
    // Elapsed time within this much of the duration counts as the end, so that summing frame
    // times in floating point never leaves an action one frame short.
    static constexpr double kTimeEpsilon = 1e-5;

    // copies and reverses
    TimedAction* clone() const override = 0;
    TimedAction* reverse() const override { return nullptr; }

    // running
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;

    // state
    float duration() const { return duration_; }
    void setDuration(float d) { duration_ = d < 0 ? 0 : d; }
    float elapsed() const { return static_cast<float>(elapsed_); }
    // The time past the end of the duration, which a sequence or a loop hands to what follows.
    double overshoot() const;

protected:
    TimedAction() = default;
    bool initWithDuration(float d);

    float duration_ = 0;
    double elapsed_ = 0;
    bool firstStep_ = true;
};

}  // namespace engine
