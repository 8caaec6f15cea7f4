#pragma once

#include <string>

#include "engine/Scene.h"

class LabelEx;

// A remaining time that counts itself down: a number of seconds followed by "秒", or hours,
// minutes and seconds. Every `step` seconds it takes `step` off what it shows and stops at 0; a
// step of 0 or less shows the first value for good. The layer is the label's size, transparent.
class TimeLeftLabel : public engine::ColorLayer {
public:
    enum DisplayFormat : int {
        kDisplayFormatSeconds = 1,
        kDisplayFormatHourMinuteSecond = 2,
    };

    // creation: null when the label cannot be made
    static TimeLeftLabel* create(int seconds, DisplayFormat format, int step);
    explicit TimeLeftLabel(int step) : step_(step) {}
    bool init(int seconds, DisplayFormat format);
    using engine::ColorLayer::init;

    void setColor(const engine::Color3& color) override;
    static std::string timeLeftToString(int seconds, DisplayFormat format);
    // One count-down step.
    void update();
    using engine::ColorLayer::update;

    int getRemaining() const { return remaining_; }
    int getStep() const { return step_; }
    LabelEx* getLabel() const { return label_; }

private:
    int step_ = 0;
    int remaining_ = 0;
    DisplayFormat format_ = kDisplayFormatHourMinuteSecond;
    LabelEx* label_ = nullptr;  // a child
};
