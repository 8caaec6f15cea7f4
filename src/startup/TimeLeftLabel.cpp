/*
 * Shows a countdown as a text label inside a transparent layer. init builds the label and starts
 * an endless wait-and-update action on the layer; each update lowers the remaining time and
 * rewrites the text until it reaches zero.
 */
#include "startup/TimeLeftLabel.h"

#include <new>

#include <fmt/format.h>

#include "engine/Invoke.h"
#include "engine/LoopForever.h"
#include "engine/Series.h"
#include "engine/Wait.h"
#include "ui/LabelEx.h"

TimeLeftLabel* TimeLeftLabel::create(int seconds, DisplayFormat format, int step) {
    auto* label = new (std::nothrow) TimeLeftLabel(step);
    if (label && label->init(seconds, format)) {
        label->autorelease();
        return label;
    }
    delete label;
    return nullptr;
}

bool TimeLeftLabel::init(int seconds, DisplayFormat format) {
    remaining_ = seconds;
    format_ = format;
    LabelEx* label = LabelEx::create(timeLeftToString(seconds, format), 0);
    if (!label) return false;
    const engine::Size size = label->contentSize();
    // The layer takes the size of the first text and keeps it when later texts are narrower or
    // wider.
    if (!engine::ColorLayer::init(engine::Color4{0, 0, 0, 0}, size.width, size.height)) return false;
    setAnchorIgnoredForPosition(false);
    label->setPosition(size.width / 2, size.height / 2);
    label->setColor(engine::Color3{255, 255, 255});
    addChild(label);
    label_ = label;
    if (step_ > 0) {
        runAction(engine::LoopForever::create(engine::Series::create(
            {engine::Wait::create(static_cast<float>(step_)), engine::Invoke::create([this] { update(); })})));
    }
    return true;
}

void TimeLeftLabel::setColor(const engine::Color3& color) {
    if (label_) label_->setColor(color);
}

// 3725 seconds give "01:02:05", or "3725秒" in the seconds format. Two digits are a minimum, so 100
// hours show as "100:00:00".
std::string TimeLeftLabel::timeLeftToString(int seconds, DisplayFormat format) {
    if (format == kDisplayFormatSeconds) return fmt::format("{:02d}秒", seconds);
    return fmt::format("{:02d}:{:02d}:{:02d}", seconds / 3600, (seconds % 3600) / 60, seconds % 60);
}

void TimeLeftLabel::update() {
    remaining_ -= step_;
    // With 5 seconds and a step of 2 the label shows 3, 1, then 0 instead of -1. Stopping ends
    // every action on this layer, not just the countdown.
    if (remaining_ < 1) {
        stopAllActions();
        remaining_ = 0;
    }
    if (label_) label_->setText(timeLeftToString(remaining_, format_));
}
