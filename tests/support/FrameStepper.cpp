#include "support/FrameStepper.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/Director.h"
#include "support/Workers.h"

namespace support {

void FrameStepper::step(int frames) {
    for (int i = 0; i < frames; ++i) engine::Director::shared().step(dt_);
}

void FrameStepper::stepSeconds(float seconds) { step(static_cast<int>(std::lround(seconds / dt_))); }

bool FrameStepper::stepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        // A reply, a transfer or a texture load in flight is let in before game time moves on, so
        // that a budget of frames means the same on a loaded machine as on a quiet one.
        if (!waitForOutsideWork()) {
            ADD_FAILURE() << outsideWorkInFlight() << " pieces of outside work never came back";
            return false;
        }
        if (done()) return true;
        engine::Director::shared().step(dt_);
    }
    return done();
}

}  // namespace support
