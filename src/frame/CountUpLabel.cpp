/*
 * Counts a displayed number towards a target in equal steps. setTarget fixes the step once from
 * the distance, and each call of step adds it until the target is reached.
 */
#include "frame/CountUpLabel.h"

#include "engine/ui/BitmapText.h"
#include "lib/StrUtils.h"

void CountUpLabel::bind(engine::ui::BitmapText* text) {
    text_ = text;
    // The owner tints the number (orange above the maximum); the tint reaches the glyphs.
    if (text_) text_->setCascadeColor(true);
    write();
}

void CountUpLabel::setTarget(int target, bool animate) {
    target_ = target;
    // From 0 to 100 the step is 20, so five frames; from 0 to 3 it truncates to 0 and becomes 1
    // below. The subtraction is done in double so that distant values cannot overflow an int.
    step_ = static_cast<int>((static_cast<double>(target) - shown_) * 0.2);
    if (step_ == 0) step_ = shown_ > target ? -1 : 1;
    if (!animate) shown_ = target;
    write();
}

void CountUpLabel::step() {
    if (shown_ == target_) return;
    shown_ += step_;
    // The last step may pass the target, so the number is held there: 0 to 7 goes by 1, 0 to 9
    // also by 1, but 0 to 14 by 2 and 0 to 11 by 2, ending 10, 11.
    if ((step_ > 0 && shown_ > target_) || (step_ < 0 && shown_ < target_)) shown_ = target_;
    write();
}

void CountUpLabel::write() {
    if (text_) text_->setString(qfn::StrUtils::numberFormat(shown_));
}
