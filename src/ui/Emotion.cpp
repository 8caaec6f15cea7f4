/*
 * Plays a balloon movie by label: start() shows the node and plays "start<id>" on the side the
 * stored direction selects, and end() plays "end<id>", then stops that instance and hides the
 * node. A loop limit counts "loop<id>_end" events and calls end() itself. The limit and the ending
 * share one event registration, so the old one is released before the next is made.
 */
#include "ui/Emotion.h"

#include <fmt/format.h>

#include "engine/Invoke.h"

Emotion* Emotion::create() { return engine::createObject<Emotion>(); }

bool Emotion::init() { return LWFNodeEx::init(kMoviePath); }

void Emotion::start(int emotionId) { start(emotionId, direction_, 0); }

void Emotion::start(int emotionId, int direction) { start(emotionId, direction, 0); }

void Emotion::start(int emotionId, int direction, int loops) {
    setVisible(true);
    emotionId_ = emotionId;
    direction_ = direction;
    loopsLeft_ = loops;
    if (loops > 0) {
        releaseEvent();
        eventName_ = fmt::format("loop{}_end", emotionId);
        eventId_ = setCommandEvent(eventName_, [this](lwf::Movie*, lwf::Button*) {
            // With loops = 3 the count runs 2, 1, 0, so the third event ends the balloon.
            if (--loopsLeft_ != 0) return;
            // Not inside the movie's own event dispatch.
            runAction(engine::Invoke::create([this] { end(); }));
        });
    }
    showSide();
    gotoAndPlayWhenShown(instancePath(), fmt::format("start{}", emotionId));
}

void Emotion::end() {
    releaseEvent();
    eventName_ = fmt::format("end{}_end", emotionId_);
    // Copied into the handler, so it stops the instance played here even if direction_ changes
    // meanwhile.
    const std::string path = instancePath();
    eventId_ = setCommandEvent(eventName_, [this, path](lwf::Movie*, lwf::Button*) {
        player()->stopMovie(path);
        setVisible(false);
    });
    showSide();
    gotoAndPlayWhenShown(path, fmt::format("end{}", emotionId_));
}

std::string Emotion::instancePath() const {
    return std::string(kRoot) + (onRightSide() ? ".emotion_right" : ".emotion_left");
}

void Emotion::showSide() {
    player()->gotoAndPlayMovie(kRoot, onRightSide() ? "right" : "left");
    cancelPlayWhenShown(std::string(kRoot) + (onRightSide() ? ".emotion_left" : ".emotion_right"));
}

void Emotion::releaseEvent() {
    if (eventName_.empty()) return;
    removeCommandEvent(eventName_, eventId_);
    eventName_.clear();
}
