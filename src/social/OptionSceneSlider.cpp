/*
 * Keeps a volume as a whole step, with the knob and the label following it and the player's
 * changes passed to a callback.
 */
#include "social/OptionSceneSlider.h"

#include <algorithm>
#include <string>

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

void OptionSceneSlider::setSlider(engine::ui::Slider* slider) {
    slider_ = slider;
    if (!slider) return;
    // Both callbacks hold `this`, so the object must stay where it is as long as the slider can
    // call them.
    slider->setSliderCallback([this](engine::ui::Slider*, engine::ui::SliderEvent event) { on(event); });
    slider->setTouchEventCallback([this](engine::ui::Widget*, engine::ui::TouchEventType type) {
        if (type != engine::ui::TouchEventType::Ended && type != engine::ui::TouchEventType::Cancelled) return;
        if (slider_) slider_->setPercent(step_ * kPercentPerStep);
    });
}

void OptionSceneSlider::on(engine::ui::SliderEvent event) {
    if (event != engine::ui::SliderEvent::PercentChanged || !slider_) return;
    // The division rounds down: 57 percent is step 5, and the knob goes back to 50 when released.
    const int step = std::clamp(slider_->percent() / kPercentPerStep, 0, kMaxStep);
    if (step == step_) return;
    step_ = step;
    showStep();
    if (callback_) callback_(step_);
}

void OptionSceneSlider::setValue(int step) {
    // The step is stored before the knob moves, so an event for the new percent would find nothing
    // changed in on() and not reach the callback.
    step_ = std::clamp(step, 0, kMaxStep);
    if (slider_) slider_->setPercent(step_ * kPercentPerStep);
    showStep();
}

void OptionSceneSlider::showStep() {
    if (label_) label_->setString(std::to_string(step_));
}
