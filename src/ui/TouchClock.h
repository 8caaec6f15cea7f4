#pragma once

#include <functional>

// The clock that touch timing reads (short, long and double touches, flicks). It is the wall
// clock in milliseconds; tests that step engine time hand it a source that follows the steps.
class TouchClock {
public:
    using Source = std::function<double()>;

    // Milliseconds.
    static double nowMillis();
    // An empty source goes back to the wall clock.
    static void setSource(Source source);

private:
    static Source& source();
};
