#pragma once

#include <functional>

namespace engine::ui {
class LoadingBar;
}

// A loading bar's percentage that moves towards its target by a step each frame, with a call
// once it has arrived.
class GaugeTween {
public:
    GaugeTween() = default;
    // The bar is borrowed from the layout that holds it.
    void bind(engine::ui::LoadingBar* bar) { bar_ = bar; }

    // Records the target and a step of 15 % of the way; without animation the bar is there at once.
    void setTarget(float percent, bool animate);
    // Runs once, on the first frame the gauge stands at its target.
    void setCompletion(std::function<void()> completion) { completion_ = std::move(completion); }
    bool hasCompletion() const { return static_cast<bool>(completion_); }
    // One frame of moving.
    void step();

    float current() const { return current_; }
    float target() const { return target_; }

private:
    void show();

    engine::ui::LoadingBar* bar_ = nullptr;
    float current_ = 0;
    float target_ = 0;
    float step_ = 1.0f;
    std::function<void()> completion_;
};
