#pragma once

#include <functional>

namespace support {

// Drives the director frame by frame at a fixed dt, as the app's clock would.
class FrameStepper {
public:
    static constexpr float kFrame = 1.0f / 30.0f;

    explicit FrameStepper(float dt = kFrame) : dt_(dt) {}

    void step(int frames = 1);
    // Steps `seconds` of frames (rounded to whole frames).
    void stepSeconds(float seconds);
    // Steps until `done` holds or `maxFrames` ran; returns whether it holds. Before each frame the
    // outside work in flight is let in (waitForOutsideWork): the frames count game time only, and
    // the only wall-clock deadline is the outside wait's (false, the failure recorded, when it
    // passes).
    bool stepUntil(const std::function<bool()>& done, int maxFrames = 3000);
    float dt() const { return dt_; }

private:
    float dt_;
};

}  // namespace support
