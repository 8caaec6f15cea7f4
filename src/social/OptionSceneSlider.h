#pragma once

#include <functional>

namespace engine::ui {
class Slider;
class Text;
enum class SliderEvent;
}  // namespace engine::ui

// One volume slider of the options: eleven steps (0 to 10) on the slider's percent, the step
// shown beside it, the knob snapping to its step when the finger lifts, and a callback for each
// step change the player makes.
class OptionSceneSlider {
public:
    static constexpr int kMaxStep = 10;
    static constexpr int kPercentPerStep = 10;

    void setSlider(engine::ui::Slider* slider);
    void setLabel(engine::ui::Text* label) { label_ = label; }
    void setCallback(std::function<void(int step)> callback) { callback_ = std::move(callback); }
    // The slider's event; only a changed percent counts.
    void on(engine::ui::SliderEvent event);
    // Shows the step without calling the callback.
    void setValue(int step);

    int step() const { return step_; }
    engine::ui::Slider* slider() const { return slider_; }
    engine::ui::Text* label() const { return label_; }

private:
    void showStep();

    engine::ui::Slider* slider_ = nullptr;  // in the screen's layout
    engine::ui::Text* label_ = nullptr;     // in the screen's layout
    int step_ = 0;
    std::function<void(int step)> callback_;
};
