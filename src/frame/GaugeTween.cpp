/*
 * Moves a percentage towards its target by an equal step per frame, then runs the completion. From
 * 0 to 100 the step is 15, so the seventh frame would reach 105.
 */
#include "frame/GaugeTween.h"

#include "engine/ui/LoadingBar.h"

void GaugeTween::setTarget(float percent, bool animate) {
    target_ = percent;
    step_ = (target_ - current_) * 0.15f;
    if (!animate) {
        current_ = target_;
        show();
    }
}

void GaugeTween::step() {
    if (current_ != target_) {
        current_ += step_;
        // The sign of the step tells which side counts as past the target.
        if ((step_ >= 0 && current_ > target_) || (step_ < 0 && current_ < target_)) current_ = target_;
        show();
    }
    if (current_ == target_ && completion_) {
        // Cleared first: the call may set the next one.
        std::function<void()> completion = std::move(completion_);
        completion_ = nullptr;
        completion();
    }
}

void GaugeTween::show() {
    if (bar_) bar_->setPercent(current_);
}
