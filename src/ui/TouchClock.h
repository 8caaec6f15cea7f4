#pragma once

#include <functional>

// The clock that touch timing reads (short, long and double touches, flicks). It is the wall
// clock in milliseconds; frames of a fixed step (headless runs, tests that step engine time)
// make it follow the director's game time.
class TouchClock {
public:
    using Source = std::function<double()>;

    // Milliseconds.
    static double nowMillis();
    // An empty source goes back to the wall clock.
    static void setSource(Source source);
    // The director's elapsed game time, from far past 0 (which the touch handlers read as
    // "never": no earlier press, no earlier move).
    static void followGameTime();

private:
    static Source& source();
};
