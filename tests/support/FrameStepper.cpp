#include "support/FrameStepper.h"

#include <cmath>

#include "engine/Director.h"

namespace support {

void FrameStepper::step(int frames) {
    for (int i = 0; i < frames; ++i) engine::Director::shared().step(dt_);
}

void FrameStepper::stepSeconds(float seconds) { step(static_cast<int>(std::lround(seconds / dt_))); }

bool FrameStepper::stepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        engine::Director::shared().step(dt_);
    }
    return done();
}

}  // namespace support
