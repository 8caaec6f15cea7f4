#pragma once

#include <functional>

#include "core/HttpClientEx.h"
#include "support/FrameStepper.h"
#include "support/Workers.h"

namespace support {

// Frames stepped while the game API client talks to the local server: each reply is let in as it
// comes before the next frame. For tests of the game's libraries (it needs the core library's
// client).
struct ApiSteps {
    static bool waitForIdle() {
        return waitForWorkers([] { return HttpClientEx::getInstance()->getRequestState() != HttpClientEx::kStateBusy; });
    }
    // Steps until `done` holds; false when it never does, or a request never comes back.
    static bool stepUntil(FrameStepper& frames, const std::function<bool()>& done, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            if (!waitForIdle()) return false;
            if (done()) return true;
            frames.step();
        }
        return done();
    }
};

}  // namespace support
