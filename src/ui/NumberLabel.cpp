/*
 * Shows a whole number with separators and a unit, and can count towards a new value frame by
 * frame. addNum works out a step and a target, update adds the step until the target is passed,
 * and refreshText redraws the text. A non-zero step_ is what marks a count as running, so
 * stopCount clears it together with the update schedule.
 */
#include "ui/NumberLabel.h"

#include "engine/Texture.h"

#include "ui/SystemUtils.h"

NumberLabel* NumberLabel::create(int number, const std::string& fontName, float fontSize,
                                 const engine::Size& dimensions, engine::TextHAlign hAlign,
                                 engine::TextVAlign vAlign) {
    return engine::createObject<NumberLabel>(number, fontName, fontSize, std::string(), dimensions, hAlign, vAlign);
}

NumberLabel* NumberLabel::createWithUnit(int number, const std::string& fontName, float fontSize,
                                         const std::string& unit, const engine::Size& dimensions,
                                         engine::TextHAlign hAlign, engine::TextVAlign vAlign) {
    return engine::createObject<NumberLabel>(number, fontName, fontSize, unit, dimensions, hAlign, vAlign);
}

NumberLabel::~NumberLabel() = default;

bool NumberLabel::init(int number, const std::string& fontName, float fontSize, const std::string& unit,
                       const engine::Size& dimensions, engine::TextHAlign hAlign, engine::TextVAlign vAlign) {
    if (!Label::init()) return false;
    setSystemFont(fontName, fontSize);
    setDimensions(dimensions.width, dimensions.height);
    setHorizontalAlignment(hAlign);
    setVerticalAlignment(vAlign);
    unit_ = unit;
    current_ = static_cast<float>(number);
    refreshText();
    return true;
}

void NumberLabel::addNum(int delta, float seconds) {
    if (delta == 0) return;
    if (seconds != 0) {
        // Adding 300 over 2 seconds gives 300 / 2 / 30 = 5 per frame. A negative delta gives a
        // negative step, which counts down.
        step_ = static_cast<float>(delta) / seconds / kFramesPerSecond;
        target_ = static_cast<int>(static_cast<float>(delta) + current_);
        scheduleUpdate();
    } else {
        current_ += static_cast<float>(delta);
        refreshText();
    }
}

void NumberLabel::setToNum(int value, float seconds) {
    const int now = static_cast<int>(current_);
    if (value == now) return;
    // The difference is taken from the whole number on display, so a call during a count starts
    // from what the player sees.
    addNum(value - now, seconds);
}

void NumberLabel::setNum(int number) {
    current_ = static_cast<float>(number);
    stopCount();
    refreshText();
}

void NumberLabel::endAddNum() {
    // Without a running count target_ may be stale, so nothing is changed then.
    if (step_ != 0) setNum(target_);
}

void NumberLabel::update(float) {
    // A step per frame: the count follows frames, not the frame time.
    current_ += step_;
    // The count ends on the frame that passes the target, not the one that meets it. From 0 to 10
    // in steps of 5, the third frame reaches 15, is set back to 10 and ends the count.
    if ((step_ > 0 && current_ > static_cast<float>(target_)) || (step_ < 0 && current_ < static_cast<float>(target_))) {
        current_ = static_cast<float>(target_);
        // Stopping comes before the callback, so a new count started inside the callback is not
        // cancelled.
        stopCount();
        if (_countUpEndCallback) _countUpEndCallback(this);
    }
    refreshText();
}

// The fraction is dropped for display only; current_ keeps it, so steps smaller than 1 still add
// up.
void NumberLabel::refreshText() { setText(SystemUtils::intToCommaString(static_cast<int>(current_), 3) + unit_); }

void NumberLabel::stopCount() {
    step_ = 0;
    unscheduleUpdate();
}
